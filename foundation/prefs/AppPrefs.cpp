#include "foundation/prefs/AppPrefs.h"

#include "platform/device/DataFolder.h"
#include "platform/device/Settings.h"
#include "platform/engine/Log.h"

namespace orvane {
namespace {

// A save takes three steps: write the next file, store its hash, move it into place. The stored
// hash decides which of the two files counts, so storing it is the moment at which the save
// happens.
constexpr const char* fileName = "AppPrefs.bin";
constexpr const char* kNextFileName = "AppPrefs.bin.next";

/// Completes a save that was cut short after its hash was stored.
bool FinishInterruptedSave() {
    const auto text = prefs_format::Decode(DataFolder::Read(kNextFileName).value_or(""));
    if (!text || prefs_format::Hash(*text) != Settings::GetString("Hash")) return true;
    return DataFolder::Move(kNextFileName, fileName);
}

PrefTable LoadPrefsFile() {
    const auto bytes = DataFolder::Read(FinishInterruptedSave() ? fileName : kNextFileName);
    if (!bytes) return {};
    const QString text = prefs_format::Decode(*bytes).value_or("");
    const QString computed = prefs_format::Hash(text), stored = Settings::GetString("Hash");
    if (computed == stored) return prefs_format::FromPlainText(text);
    Log::Error("Local file is corrupted. " + computed + " : " + stored);
    return {};
}

}  // namespace

PrefTable& AppPrefs::Entries() {
    if (!entries_) entries_ = LoadPrefsFile();
    return *entries_;
}

void AppPrefs::Unload() {
    entries_.reset();
    hashTableChanged = false;
}

void AppPrefs::SetObject(const QString& key, const PrefValue& value) {
    Entries().insert(key, value);
    hashTableChanged = true;
}

PrefValue AppPrefs::GetObject(const QString& key, const PrefValue& defaultValue) {
    const PrefValue value = Entries().value(key, std::monostate());
    return std::holds_alternative<std::monostate>(value) ? defaultValue : value;
}

QString AppPrefs::GetString(const QString& key, const QString& defaultValue) {
    return prefs_format::ValueText(GetObject(key, defaultValue));
}

double AppPrefs::GetDouble(const QString& key, double defaultValue) {
    const PrefValue value = GetObject(key, defaultValue);
    if (const bool* flag = std::get_if<bool>(&value)) return *flag;
    bool isNumber = false;
    const double number = prefs_format::ValueText(value).toDouble(&isNumber);
    return isNumber ? number : defaultValue;
}

int AppPrefs::GetInt(const QString& key, int defaultValue) {
    const double number = std::round(GetDouble(key, defaultValue));
    return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : defaultValue;
}

float AppPrefs::GetFloat(const QString& key, float defaultValue) {
    return static_cast<float>(GetDouble(key, defaultValue));
}

bool AppPrefs::GetBool(const QString& key, bool defaultValue) {
    return GetString(key).compare("True", Qt::CaseInsensitive) == 0 ||
           GetDouble(key, HasKey(key) ? 0 : defaultValue) != 0;
}

void AppPrefs::ReplaceAllData(const QString& data) {
    entries_ = prefs_format::FromPlainText(data);
    hashTableChanged = true;
}

bool AppPrefs::Flush() {
    if (!hashTableChanged) return true;
    const QString text = GetAllData();
    if (!FinishInterruptedSave()) return false;
    if (!DataFolder::Write(kNextFileName, prefs_format::Encode(text))) return false;

    const QString oldHash = Settings::GetString("Hash");
    Settings::SetString("Hash", prefs_format::Hash(text));
    if (!Settings::Save()) {
        Settings::SetString("Hash", oldHash);
        return false;
    }
    DataFolder::Move(kNextFileName, fileName);
    return true;
}

}  // namespace orvane
