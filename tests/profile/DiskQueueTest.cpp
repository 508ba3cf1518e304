#include <gmock/gmock.h>

#include <future>
#include <mutex>

#include "platform/device/DataFolder.h"
#include "platform/device/DiskQueue.h"
#include "tests/support/TempDir.h"

namespace orvane::test {
namespace {

/// A queue whose writing thread the test holds in a batch, so that what it adds meanwhile waits.
class HeldQueue : public testing::Test {
protected:
    ~HeldQueue() override { DiskQueue::Stop(); }

    void Hold() {
        auto release = std::make_shared<std::promise<void>>();
        release_ = release;
        DiskQueue::Add({"held"}, {[release] {
                           release->get_future().wait();
                           return true;
                       }});
    }
    void Release() {
        release_->set_value();
        DiskQueue::Settle();
    }
    /// A batch that notes that it ran.
    void Add(const std::string& name, const QStringList& files) {
        DiskQueue::Add(files, {[this, name] {
                           const std::lock_guard lock(mutex_);
                           ran_.push_back(name);
                           return true;
                       }});
    }
    std::vector<std::string> TakeRan() {
        const std::lock_guard lock(mutex_);
        return std::exchange(ran_, {});
    }

private:
    std::shared_ptr<std::promise<void>> release_;
    std::mutex mutex_;
    std::vector<std::string> ran_;
};

TEST_F(HeldQueue, DropsAWaitingBatchOnlyForANewerOneThatWritesAllOfItsFiles) {
    const QStringList save{"AppPrefs.bin.next", "settings.json", "AppPrefs.bin", "AppPrefs.good"};
    struct Case {
        QStringList older, newer;
        std::vector<std::string> ran;
    };
    const std::vector<Case> cases{
        // Such as a change of a setting after a save of the progress.
        {save, {"settings.json"}, {"older", "newer"}},
        {{"settings.json"}, save, {"newer"}},
        {save, save, {"newer"}},
    };
    for (const Case& each : cases) {
        Hold();
        Add("older", each.older);
        Add("newer", each.newer);
        Release();
        EXPECT_EQ(TakeRan(), each.ran)
            << each.older.join(' ').toStdString() << " then " << each.newer.join(' ').toStdString();
    }
}

TEST_F(HeldQueue, NamesAsTheCauseOfAFailureTheErrorOfTheBatchThatFailed) {
    DiskQueue::TakeOutcome();
    Hold();
    // A file written as best it can, such as the remote configuration, fails without failing.
    DiskQueue::Add({"remote-config.json"}, {[] {
                       DiskQueue::NoteError("Cannot write remote-config.json");
                       return true;
                   }});
    DiskQueue::Add({"settings.json"}, {[] {
                       DiskQueue::NoteError("Cannot write settings.json");
                       return false;
                   }});
    Release();
    const auto outcome = DiskQueue::TakeOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->ok);
    EXPECT_EQ(outcome->cause, "Cannot write settings.json");
    EXPECT_EQ(outcome->errors.size(), 2);
}

TEST(DataFolderWrites, ThatAreQueuedAreAllOnTheDiskWhenTheGameHasEnded) {
    const TempDir dir;
    constexpr int kFiles = 200;
    {
        const DataFolder folder(QString::fromStdString(dir.Path()));
        for (int i = 0; i < kFiles; ++i) {
            EXPECT_TRUE(DataFolder::Write(QString("file%1").arg(i), QByteArray::number(i)));
        }
        // The folder goes as the game ends, while writes are still queued.
    }
    for (int i = 0; i < kFiles; ++i) {
        EXPECT_EQ(ReadFile(dir / ("file" + std::to_string(i))), std::to_string(i));
    }
}

}  // namespace
}  // namespace orvane::test
