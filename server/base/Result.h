/*
 * Carries either a value or an error through return values, so that expected failures need no
 * exceptions.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace orvane::server {

/// The failures of docs/protocol.md.
enum class ErrorCode {
    BadRequest,
    InvalidEmail,
    WeakPassword,
    Unauthenticated,
    WrongCredentials,
    Forbidden,
    NotFound,
    AlreadyExists,
    Conflict,
    ChannelFull,
    Busy,
    TooLarge,
    RateLimited,
    Unavailable,
};

struct Error {
    ErrorCode code;
    std::string message;
};

inline Error BadRequest(std::string message) { return {ErrorCode::BadRequest, std::move(message)}; }
inline Error Unavailable(std::string message) {
    return {ErrorCode::Unavailable, std::move(message)};
}

/// A value, or the reason why there is none.
template <class T>
class Result {
public:
    // The constructors are implicit, so a function can return a plain value or an `Error`
    // directly. Choosing the alternative by index keeps the two apart whatever `T` is.
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return state_.index() == 0; }
    // Test the result first: `std::get` throws `std::bad_variant_access` when there is an error
    // instead, and `error()` does the same on a success.
    T& operator*() { return std::get<0>(state_); }
    const T& operator*() const { return std::get<0>(state_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

// Fills the value's place for calls that only succeed or fail.
struct Ok {};
using Status = Result<Ok>;

}  // namespace orvane::server
