/*
 * Walks a device through the account screens by pressing the controls a player would see. The
 * steps build on each other: taking over an account submits the login form first, and the
 * registering ones finish by clearing open screens until the menu is free.
 */
#include "tests/support/AccountSteps.h"

#include <algorithm>

namespace orvane::test {

std::string EmailOf(const std::string& name) {
    std::string local = name;
    std::erase(local, ' ');
    std::ranges::transform(local, local.begin(), [](unsigned char c) { return std::tolower(c); });
    return local + "@example.com";
}

void CloseAllScreens(Driver& phone) {
    phone.Advance(0.3);
    // The condition does work of its own: each check closes at most one screen, then looks whether
    // the menu can be tapped.
    phone.WaitUntil([&] {
        if (phone.CanTap("Close")) phone.Press("Close");
        return phone.CanTap("SinglePlayer");
    });
}

void Register(Driver& phone, const std::string& name) {
    phone.Press("Profile");
    phone.Press("Register");
    phone.Type("Name", name);
    phone.Type("Email", EmailOf(name));
    phone.Type("Password", kTestPassword);
    phone.Press("Register");
    phone.WaitForText("ACCOUNT CREATED!");
    phone.Press("Yes");
    CloseAllScreens(phone);
}

std::string RegisterWithFacebook(Driver& phone, const std::string& name) {
    phone.Press("Profile");
    phone.Press("Register");
    phone.Press("FBLogin");
    phone.Type("SandboxName", name);
    phone.Press("SandboxContinue");
    phone.Press("Yes");
    CloseAllScreens(phone);
    return phone.Save()["PRF"].at("F");
}

// Picks up from the login screen, the registration screen or the menu, skipping the presses
// already made.
void SubmitLogin(Driver& phone, const std::string& name, const std::string& password) {
    if (!phone.HasScreen("LoginUI")) {
        if (!phone.HasScreen("RegistrationUI")) phone.Press("Profile");
        if (!phone.CanTap("Login")) phone.Press("Register");
        phone.Press("Login");
    }
    phone.Type("Email", EmailOf(name));
    phone.Type("Password", password);
    // Tap, unlike Press, lets no time pass afterwards, so the caller sees the outcome from its
    // start.
    phone.Tap("Login");
}

void TakeOver(Driver& phone, const std::string& name) {
    SubmitLogin(phone, name);
    phone.WaitForText("DIFFERENT DEVICE LINKED!");
    phone.Press("Yes");
    CloseAllScreens(phone);
}

}  // namespace orvane::test
