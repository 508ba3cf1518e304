/*
 * Lets the player sign in by name at the server's sandbox. Ask probes the server, opens the sheet
 * and gives it a copy of the promise whose task the caller holds. Submit resolves that promise
 * with the user, while OnDestroy resolves it with none, so closing the sheet also answers the
 * caller.
 */
#include "platform/device/social/SandboxSignIn.h"

#include "platform/device/Http.h"
#include "platform/device/Network.h"
#include "platform/device/Settings.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

namespace orvane {
namespace {

constexpr const char* kSandboxNameSetting = "SandboxName";
constexpr int kHttpBadRequest = 400;

Task<HttpResponse> PostSandboxSignIn(const Json& body) {
    return http::Post(Network::ServerAddress("/v1/sandbox/sign-in"), body);
}

}  // namespace

Task<std::optional<SandboxUser>> SandboxSignIn::Ask(const QString& providerName,
                                                    const QString& nonce) {
    const Promise<std::optional<SandboxUser>> answer;
    // A sandbox finds fault with an empty request; a server without one does not know the page.
    PostSandboxSignIn(Json::object()).Then(Stage::Canvas(), [=](const HttpResponse& probe) {
        // Any other status, a failed connection included, reaches the caller as none, just like a
        // cancelled sign-in.
        if (probe.status != kHttpBadRequest) return answer.Resolve(std::nullopt);
        auto* sheet =
            Instantiate<SandboxSignIn>("Prefabs/Device/SignIn", Stage::Find(kSystemCanvas));
        sheet->providerName = providerName;
        sheet->nonce_ = nonce;
        sheet->answer_ = answer;
    });
    return answer.GetTask();
}

void SandboxSignIn::Start() {
    nameField->text = Settings::GetString(kSandboxNameSetting);
    nameField->OnSubmit.Subscribe(this, [this] { StartRoutine(Submit()); });
    nameField->Focus();
}

void SandboxSignIn::OnButtonPressed(const QString& name) {
    if (name != "SandboxContinue") return Destroy(this);
    StartRoutine(Submit());
}

Routine SandboxSignIn::Submit() {
    const QString name = nameField->text->trimmed();
    // The field's submit and the button both lead here, so `waiting` keeps a second press from
    // sending another request while one is under way.
    if (waiting || name.isEmpty()) co_return;
    Json body{{"provider", providerName->toLower()}, {"name", name}};
    // A provider that asks without a nonce sends no such field at all.
    if (!nonce_.isEmpty()) body["nonce"] = nonce_;
    waiting = true;
    const auto request = PostSandboxSignIn(body);
    AWAIT(request);
    waiting = false;

    const Json reply = request.Result().AsJson();
    JsonReader in(reply);
    const SandboxUser user{in.Text("userId"), in.Text("accessToken")};
    // The sheet stays open with the problem shown, and as `waiting` is off again the player can
    // retry.
    if (!in.Ok()) {
        problem = request.Result().status == kHttpBadRequest ? "Please choose a shorter name."
                                                             : "That did not work. Try again.";
        co_return;
    }
    // Stored only after a success, so a refused name is not offered next time.
    Settings::SetString(kSandboxNameSetting, name);
    // This has to come before Destroy, because OnDestroy resolves the same promise with none.
    answer_.Resolve(user);
    Destroy(this);
}

}  // namespace orvane
