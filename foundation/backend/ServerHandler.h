#pragma once

#include <QDateTime>

#include "platform/engine/Component.h"

namespace orvane {

/// The account backend. This class is its local default: nothing is kept remotely, nobody is signed
/// in, and every operation succeeds at once. A callback may be empty, and may come inside the call
/// or later.
class ServerHandler : public Component {
public:
    enum class ResponseType { Success, Canceled, Failed, NewUser };
    using Callback = std::function<void(ResponseType)>;

    static inline Ref<ServerHandler> Instance;

    /// Raised once the player's data is settled.
    Event<> OnPlayerDataLoaded;

    virtual bool IsAuthenticated() const { return isAuthenticated_; }
    virtual void SetIsAuthenticated(bool value) { isAuthenticated_ = value; }
    /// The account id of the signed-in user.
    virtual QString UserId() const { return {}; }
    /// A choice between the cloud copy and this device's data is pending.
    virtual bool HasDataConflict() const { return hasDataConflict_; }
    virtual void SetHasDataConflict(bool value) { hasDataConflict_ = value; }

    /// Once it has ended, IsAuthenticated says whether a user is signed in.
    virtual Routine CheckLogin();
    virtual void FetchProfile() {}
    /// Saves locally and uploads what changed.
    virtual void UpdateProfile() {}

    virtual void LoginAsGuest(Callback callback) { Succeed(callback); }
    virtual void LoginAsCustom(QString /*email*/, QString /*password*/, Callback callback) {
        Succeed(callback);
    }
    virtual void ForgotPassword(QString /*email*/, Callback callback) { Succeed(callback); }
    virtual void LoginAsFacebook(Callback callback) { Succeed(callback); }
    virtual void LoginAsApple(Callback callback) { Succeed(callback); }
    virtual void LinkFacebook(Callback callback) { Succeed(callback); }
    virtual void RegisterCustom(QString /*name*/, QString /*email*/, QString /*password*/,
                                Callback callback) {
        Succeed(callback);
    }
    virtual void SignOut(Callback callback, bool /*updateProfileBeforeSignout*/) {
        Succeed(callback);
    }
    virtual void DeleteAccount(Callback callback) { Succeed(callback); }

    /// An account is known on this device, signed in or not.
    virtual bool HasUserRegistered() const { return false; }
    virtual bool HasFacebookLinked() const { return false; }
    /// Takes the account's one-device lock for this device.
    virtual void ForceLoginThisDevice() {}
    virtual void ChangeName(const QString& /*name*/) {}

    /// Milliseconds since 1970 of the date's clock reading, whatever its time zone.
    static quint64 ToUnixTime(const QDateTime& date);
    static QDateTime FromUnixTime(quint64 milliseconds);
    /// The device's clock.
    static quint64 GetCurrentTimeStamp() { return Time::DeviceMillis(); }

protected:
    void Awake() override { Instance = this; }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Hands over the social id: "" when the login fails, and when the network was logged in
    /// already.
    Routine FacebookLogin(std::function<void(const QString&)> callback);
    /// Hands over the identity token and the raw nonce: both "" when the sign-in fails.
    Routine AppleLogin(std::function<void(const QString&, const QString&)> callback);

private:
    static void Succeed(const Callback& callback) { Invoke(callback, ResponseType::Success); }

    bool isAuthenticated_ = false;
    bool hasDataConflict_ = false;
};

}  // namespace orvane
