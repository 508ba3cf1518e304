#pragma once

#include "tests/support/Driver.h"

/// What a player taps to get an account. Each starts at the main menu.
namespace orvane::test {

inline const std::string kTestPassword = "open sesame";

/// "Ann" has the address ann@example.com.
std::string EmailOf(const std::string& name);

/// Registers, and ends at the main menu with the device confirmed.
void Register(Driver& phone, const std::string& name);
/// Signs in through the sandbox's social network, to a new account, and ends at the main menu.
/// Returns the social id.
std::string RegisterWithFacebook(Driver& phone, const std::string& name);
/// Fills in the login screen and taps "Login"; what follows is the caller's to handle.
void SubmitLogin(Driver& phone, const std::string& name,
                 const std::string& password = kTestPassword);
/// Signs in to an account that another device has, takes it over, and ends at the main menu.
void TakeOver(Driver& phone, const std::string& name);

/// Closes whatever is open, such as the day's bonus, until the main menu is free.
void CloseAllScreens(Driver& phone);

}  // namespace orvane::test
