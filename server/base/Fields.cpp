/*
 * Checks type and size before a value leaves the parsed object. Each reader returns an empty value
 * on a fault and stores the key, so a later fault replaces an earlier one.
 */
#include "server/base/Fields.h"

#include <algorithm>

namespace orvane::server {
namespace {

bool IsName(const Json& value, size_t most) {
    const auto* text = value.get_ptr<const std::string*>();
    // Comparing as unsigned keeps the bytes of non-ASCII UTF-8 text, which are 128 or more, from
    // counting as control characters.
    return text && !text->empty() && text->size() <= most &&
           std::ranges::none_of(*text, [](unsigned char c) { return c < ' '; });
}

}  // namespace

std::string Fields::Text(const char* key, size_t most) {
    const Json* value = Find(key);
    if (!value) return {};
    const auto* text = value->get_ptr<const std::string*>();
    if (text && text->size() <= most) return *text;
    // Only the pointer is kept, so the key must outlive this object, as a string literal does.
    badKey_ = key;
    return {};
}

std::string Fields::Name(const char* key, size_t most) {
    const Json* value = Find(key);
    if (value && IsName(*value, most)) return *value;
    badKey_ = key;
    return {};
}

// A missing list is a fault here, whereas an empty one passes. One bad name rejects the whole
// list.
std::vector<std::string> Fields::Names(const char* key, size_t mostNames) {
    const Json* list = Find(key);
    const auto isName = [](const Json& value) { return IsName(value, kMostNameBytes); };
    if (list && list->is_array() && list->size() <= mostNames &&
        std::all_of(list->begin(), list->end(), isName)) {
        return *list;
    }
    badKey_ = key;
    return {};
}

int Fields::Count(const char* key, int most) {
    const Json* value = Find(key);
    if (!value) return 0;
    // Negative numbers and fractions, even 3.0, are not unsigned and fail. The comparison is made
    // in 64 bits before narrowing, so 4294967297 cannot wrap round to 1.
    if (value->is_number_unsigned() && value->get<uint64_t>() <= uint64_t(most)) return *value;
    badKey_ = key;
    return 0;
}

const Json* Fields::Find(const char* key) const {
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

bool IsIdentifier(std::string_view text) {
    return !text.empty() && text.size() <= 128 && std::ranges::all_of(text, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '_' || c == '-' || c == '.';
    });
}

}  // namespace orvane::server
