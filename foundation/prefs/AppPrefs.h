#pragma once

#include "foundation/prefs/PrefsFormat.h"
#include "platform/engine/Revision.h"

namespace orvane {

/// The typed store of the player's saved data. It loads at its first use; changes reach the file
/// only with Flush.
class AppPrefs {
public:
    static void SetString(const QString& key, const QString& value) { SetObject(key, value); }
    static void SetInt(const QString& key, int value) { SetObject(key, value); }
    static void SetFloat(const QString& key, float value) { SetObject(key, value); }
    static void SetBool(const QString& key, bool value) { SetObject(key, value); }
    static void SetObject(const QString& key, const PrefValue& value);

    // A value of another type is converted. Without a default an absent text is the null text.
    static bool HasKey(const QString& key) { return Entries().contains(key); }
    static QString GetString(const QString& key, const QString& defaultValue = {});
    static int GetInt(const QString& key, int defaultValue = 0);
    static float GetFloat(const QString& key, float defaultValue = 0);
    static double GetDouble(const QString& key, double defaultValue = 0);
    static bool GetBool(const QString& key, bool defaultValue = false);
    static PrefValue GetObject(const QString& key,
                               const PrefValue& defaultValue = std::monostate());

    // A removal alone does not make Flush write, though it moves the revision.
    static void DeleteKey(const QString& key);
    static void DeleteAll();

    static QString GetAllData() { return prefs_format::ToPlainText(Entries()); }
    static void ReplaceAllData(const QString& data);

    /// Forgets what is in memory, so that the next use reads the file as a new start would.
    static void Unload();

    /// Moves with every change of an entry.
    static quint64 Revision() { return changes_.Count(); }
    /// Whether loading found saves of which none could be read, and so started empty.
    static bool LostSave() { return (Entries(), lostSave_); }

private:
    // Only the wallet's save writes the file, which the profile's save runs: another writer would
    // store entries without those that belong with them, such as a collected bonus without its
    // cash.
    friend class Global;
    /// Prepares saves for tests, and tests the file itself.
    friend class PrefsFileWriter;

    /// Queues the write of the file if anything was set since loading. Whenever it is cut short,
    /// the next start finds either the old save or the new one. False when the data folder cannot
    /// be used; DiskQueue tells whether the write went well.
    static bool Flush();

    static PrefTable& Entries();
    /// The newest copy whose hash holds, falling back to the good copy. With none left the store
    /// starts empty, and the damaged copies are kept aside.
    static PrefTable LoadFile();

    static inline std::optional<PrefTable> entries_;
    static inline bool hashTableChanged = false;
    static inline orvane::Revision changes_;
    static inline bool lostSave_ = false;
};

}  // namespace orvane
