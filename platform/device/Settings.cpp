#include "platform/device/Settings.h"

#include "platform/device/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

namespace orvane {
namespace {

Json settings = Json::object();
Json savedSettings = settings;

const Json& Setting(const QString& key) { return json::Field(settings, key.toStdString()); }

}  // namespace

void Settings::Load() {
    const auto stored = json::ParseUtf8(DataFolder::Read(kFile).value_or("{}"));
    const bool readable = stored && stored->is_object();
    if (!readable) {
        DataFolder::KeepAside(kFile);
        Log::Error("The settings cannot be read; the defaults are used.");
    }
    settings = savedSettings = readable ? *stored : Json::object();
}

bool Settings::Save() {
    if (settings == savedSettings) return true;
    if (!DataFolder::Error().isEmpty()) return false;
    DiskQueue::Add({kFile}, {SavingStep()});
    return true;
}

DiskQueue::Step Settings::SavingStep() {
    savedSettings = settings;
    return [bytes = json::DumpUtf8(settings)] { return DataFolder::Write(kFile, bytes); };
}

bool Settings::HasUnsavedChanges() { return settings != savedSettings; }

bool Settings::HasKey(const QString& key) { return !Setting(key).is_null(); }

int Settings::GetInt(const QString& key, int fallback) {
    return json::AsInt(Setting(key)).value_or(fallback);
}

double Settings::GetFloat(const QString& key, double fallback) {
    return json::AsDouble(Setting(key)).value_or(fallback);
}

QString Settings::GetString(const QString& key, const QString& fallback) {
    return json::AsText(Setting(key)).value_or(fallback);
}

void Settings::SetInt(const QString& key, int value) { settings[key.toStdString()] = value; }

void Settings::SetFloat(const QString& key, double value) { settings[key.toStdString()] = value; }

void Settings::SetString(const QString& key, const QString& value) {
    settings[key.toStdString()] = value;
}

}  // namespace orvane
