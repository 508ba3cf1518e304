#pragma once

#include "foundation/backend/ServerHandler.h"
#include "platform/cloud/Cloud.h"

namespace orvane {

/// The backend on the game's server: accounts, the player's cloud document, and the lock that lets
/// only one device at a time write to it.
///
/// Two rules keep progress safe. Nothing is uploaded unless the lock names this device and the data
/// here is the account's newest; whatever else the device holds is saved only locally. And every
/// upload names the version of the cloud copy that it builds on, so that none replaces a newer one.
class CloudServerHandler : public ServerHandler {
public:
    QString UserId() const override;
    Routine CheckLogin() override;
    void FetchProfile() override;
    void UpdateProfile() override;

    void LoginAsGuest(Callback callback) override;
    void LoginAsCustom(QString email, QString password, Callback callback) override;
    void ForgotPassword(QString email, Callback callback) override;
    void LoginAsFacebook(Callback callback) override;
    void LoginAsApple(Callback callback) override;
    void LinkFacebook(Callback callback) override;
    void RegisterCustom(QString name, QString email, QString password, Callback callback) override;
    /// With an upload that does not arrive it fails, and the player stays signed in.
    void SignOut(Callback callback, bool updateProfileBeforeSignout) override;
    void DeleteAccount(Callback callback) override;

    bool HasUserRegistered() const override;
    bool HasFacebookLinked() const override;
    void ForceLoginThisDevice() override;
    void ChangeName(const QString& name) override;

protected:
    void Start() override { InitializeCloud(); }
    /// Sends unsent progress soon after it is made.
    void Update() override;
    void OnDestroy() override;

private:
    using Outcome = std::function<void(bool)>;

    static Accounts& auth() { return Cloud::Instance->accounts; }
    static Documents& db() { return Cloud::Instance->documents; }
    DocumentPath UserDocument() const { return {"users", UserId()}; }
    DocumentPath LockDocument() const { return {"devices", UserId()}; }

    // The session and the lock.
    void InitializeCloud();
    void AuthStateChanged();
    void StopWatchingAccount();
    void DeviceChanged(const DocumentSnapshot& snapshot);
    void OtherDeviceHoldsLock();
    Routine BringUnderLock();
    Routine UpdateDeviceStatusOnDatabase(bool fetchAfterwards);

    // The player's document.
    bool MayUpload() const;
    /// Reads until the server answers.
    Routine ReadUserDocument(DocumentSnapshot& snapshot);
    Routine FetchDatabase();
    /// Makes this device's data that of an account which has none, and whose missing document is at
    /// that version.
    Routine UploadAsFirstCopy(qint64 version);
    Routine UpdateProfileInternal(bool whole, Outcome outcome = {});
    Routine UpdateDatabase(bool whole, Outcome outcome);

    // Account operations.
    Routine UseFacebook(bool link, Callback callback);
    void AdoptSocialIdentity(const QString& socialId);
    Routine SignInWithApple(Callback callback);
    static ResponseType SocialResponseOf(const CloudStatus& status);
    Routine Register(QString name, QString email, QString password, Callback callback);
    Routine SignOutRoutine(Callback callback, bool uploadFirst);
    Routine DeleteRoutine(Callback callback);

    /// The lock names this device.
    bool hasDeviceChecked = false;
    /// When that was last seen, in real time.
    double deviceCheckInTime = 0;
    ListenerRegistration deviceListener;
    /// Work for the signed-in account, which ends with its session.
    RoutineHandle locking_, fetching_, prompting_;
    /// Writes go one at a time, so that each builds on what the last one left.
    bool isUploading_ = false;
    double nextUploadCheck_ = 0;
};

}  // namespace orvane
