/*
 * Keeps the settings as one JSON object in memory and knows by a change count whether the disk is
 * behind. The setters all go through Set, which lets the counter see the change; Save compares the
 * count with the one last saved and queues a write if they differ.
 */
#include "platform/device/Settings.h"

#include "platform/device/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Revision.h"

namespace orvane {
namespace {

Json settings = Json::object();
Revision changes;
quint64 savedRevision = 0;

const Json& Setting(const QString& key) { return json::Field(settings, key.toStdString()); }

void Set(const QString& key, Json value) {
    Json& setting = settings[key.toStdString()];
    changes.Set(setting, std::move(value));
}

}  // namespace

void Settings::Load() {
    // A file that gives nothing is read as "{}", which counts as readable, so a first start
    // neither sets a file aside nor logs an error.
    const auto stored = json::ParseUtf8(DataFolder::Read(kFile).value_or("{}"));
    const bool readable = stored && stored->is_object();
    if (!readable) {
        DataFolder::KeepAside(kFile);
        Log::Error("The settings cannot be read; the defaults are used.");
    }
    settings = readable ? *stored : Json::object();
    // The bump tells whoever compares revisions that the values were replaced. Taking the new
    // count as saved keeps loading alone from causing a write.
    changes.Bump();
    savedRevision = changes.Count();
}

bool Settings::Save() {
    if (changes.Count() == savedRevision) return true;
    // The saved count stays as it was here, so a later Save tries again.
    if (!DataFolder::Error().isEmpty()) return false;
    DiskQueue::Add({kFile}, {SavingStep()});
    return true;
}

DiskQueue::Step Settings::SavingStep() {
    savedRevision = changes.Count();
    // The bytes are made now, not when the step runs, so the step matches the count taken above
    // and later changes wait for the next Save.
    return [bytes = json::DumpUtf8(settings)] { return DataFolder::Write(kFile, bytes); };
}

quint64 Settings::Revision() { return changes.Count(); }

// A key that is stored with null counts as absent.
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

void Settings::SetInt(const QString& key, int value) { Set(key, value); }

void Settings::SetFloat(const QString& key, double value) { Set(key, value); }

void Settings::SetString(const QString& key, const QString& value) { Set(key, value); }

}  // namespace orvane
