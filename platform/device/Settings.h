#pragma once

#include <QString>

#include "platform/device/DiskQueue.h"

namespace orvane {

/// The device's plain key-value settings. Changes reach the disk with Save, which also runs when
/// the app pauses or quits.
class Settings {
public:
    /// Reads the data folder's settings, dropping what is in memory.
    static void Load();
    /// Queues the write if anything changed since the last; false when the data folder cannot be
    /// used.
    static bool Save();
    /// Moves with every change.
    static quint64 Revision();
    /// The step that writes the settings as they are now, which then count as saved.
    static DiskQueue::Step SavingStep();
    static constexpr const char* kFile = "settings.json";

    static bool HasKey(const QString& key);
    static int GetInt(const QString& key, int fallback = 0);
    static double GetFloat(const QString& key, double fallback = 0);
    static QString GetString(const QString& key, const QString& fallback = {});

    static void SetInt(const QString& key, int value);
    static void SetFloat(const QString& key, double value);
    static void SetString(const QString& key, const QString& value);
};

}  // namespace orvane
