#include "foundation/prefs/AppPrefs.h"

#include "platform/device/DataFolder.h"
#include "platform/device/DiskQueue.h"
#include "platform/device/Settings.h"
#include "platform/engine/Log.h"

namespace orvane {
namespace {

// A save takes four steps: write the next file, store its hash, move it into place, and copy it to
// the good file, which carries its own hash. The stored hash decides which of the first two files
// counts, so storing it is the moment at which the save happens. The good copy is the fallback for
// a file or a settings store that was damaged after it was written; as it is written last, it is
// never newer than a file whose hash holds.
constexpr const char* kFileName = "AppPrefs.bin";
constexpr const char* kNextFileName = "AppPrefs.bin.next";
constexpr const char* kGoodFileName = "AppPrefs.good";

/// Completes a save that was cut short after its hash was stored.
bool FinishInterruptedSave(const QString& storedHash) {
    const auto text = prefs_format::Decode(DataFolder::Read(kNextFileName).value_or(""));
    if (!text || prefs_format::Hash(*text) != storedHash) return true;
    return DataFolder::Move(kNextFileName, kFileName);
}

/// The file's text if its stored hash holds; a file that is present but cannot be read counts as
/// damaged.
std::optional<QString> TrustedFileText(const char* name) {
    const QString text =
        prefs_format::Decode(DataFolder::Read(name).value_or("")).value_or(QString());
    const QString computed = prefs_format::Hash(text), stored = Settings::GetString("Hash");
    if (computed == stored) return text;
    Log::Error("Local file is corrupted. The save " + DataFolder::File(name) +
               " is damaged, so it is not used.");
    return std::nullopt;
}

}  // namespace

PrefTable AppPrefs::LoadFile() {
    const char* name =
        FinishInterruptedSave(Settings::GetString("Hash")) ? kFileName : kNextFileName;
    const bool hasFile = DataFolder::Exists(name), hasGood = DataFolder::Exists(kGoodFileName);
    if (!hasFile && !hasGood) return {};
    if (const auto text = hasFile ? TrustedFileText(name) : std::nullopt) {
        return prefs_format::FromPlainText(*text);
    }
    if (const auto good =
            prefs_format::DecodeWithHash(DataFolder::Read(kGoodFileName).value_or(""))) {
        Log::Warning("The last good save, from before it, is used instead.");
        return prefs_format::FromPlainText(*good);
    }
    QStringList keptAs;
    for (const char* damaged : {kFileName, kNextFileName, kGoodFileName}) {
        if (const auto aside = DataFolder::KeepAside(damaged)) keptAs.append(*aside);
    }
    Log::Error("No save can be read; the damaged files are kept as " + keptAs.join(", ") + ".");
    lostSave_ = true;
    return {};
}

PrefTable& AppPrefs::Entries() {
    if (!entries_) entries_ = LoadFile();
    return *entries_;
}

void AppPrefs::Unload() {
    entries_.reset();
    hashTableChanged = lostSave_ = false;
    changes_.Bump();
}

void AppPrefs::SetObject(const QString& key, const PrefValue& value) {
    hashTableChanged = true;
    const auto entry = Entries().find(key);
    if (entry != Entries().end() && *entry == value) return;
    Entries().insert(key, value);
    changes_.Bump();
}

void AppPrefs::DeleteKey(const QString& key) {
    if (Entries().remove(key) > 0) changes_.Bump();
}

void AppPrefs::DeleteAll() {
    if (Entries().isEmpty()) return;
    Entries().clear();
    changes_.Bump();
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
    changes_.Bump();
}

bool AppPrefs::Flush() {
    if (!hashTableChanged) return true;
    if (!DataFolder::Error().isEmpty()) return false;
    const QString text = GetAllData();
    const QString storedHash = Settings::GetString("Hash");
    Settings::SetString("Hash", prefs_format::Hash(text));
    const DiskQueue::Step saveSettings = Settings::SavingStep();
    DiskQueue::Add(
        {kNextFileName, Settings::kFile, kFileName, kGoodFileName},
        {[storedHash] { return FinishInterruptedSave(storedHash); },
         [next = prefs_format::Encode(text)] { return DataFolder::Write(kNextFileName, next); },
         [saveSettings] {
             if (saveSettings()) return true;
             // Or a later write of the settings would complete this save after it was reported
             // as failed.
             DataFolder::Remove(kNextFileName);
             return false;
         },
         [] { return DataFolder::Move(kNextFileName, kFileName) || true; },
         // The save has happened; without its good copy, a damage would fall back one save
         // further.
         [good = prefs_format::EncodeWithHash(text)] {
             return DataFolder::Write(kGoodFileName, good) || true;
         }});
    return true;
}

}  // namespace orvane
