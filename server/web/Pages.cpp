/*
 * Builds the responses that the router and the site send, and decodes form fields. JSON answers
 * and error pages both take their status from the error, and the HTML pages share one head.
 */
#include "server/web/Pages.h"

#include <charconv>

namespace orvane::server {

HttpResponse JsonResponse(const Answer& answer) {
    if (answer) return {200, "application/json", Dump(*answer)};
    return {HttpStatus(answer.error()), "application/json", Dump(ToJson(answer.error()))};
}

HttpResponse Page(const std::string& title, const std::string& content) {
    // The referrer rule keeps this page's address, query included, out of the requests that it
    // leads to.
    constexpr char kHead[] = R"(<!doctype html><html lang="en"><meta charset="utf-8">
<meta name="viewport" content="width=device-width"><meta name="referrer" content="no-referrer">
<link rel="stylesheet" href="/style.css"><title>Orvane</title>)";
    return {200, "text/html; charset=utf-8", kHead + ("<h1>" + title + "</h1>" + content)};
}

HttpResponse ErrorPage(const Error& error) {
    HttpResponse page = Page("That did not work", "<p>Sorry: " + error.message + ".</p>");
    page.status = HttpStatus(error);
    return page;
}

HttpResponse ResetForm() {
    // The form names no action, so the browser posts it back to the address it came from, query
    // included.
    return Page("Choose a new password", R"(<form method="post">
<input type="password" name="password" minlength="6" maxlength="256" required autofocus
 autocomplete="new-password" aria-label="New password" placeholder="At least 6 characters">
<button>Save</button></form>)");
}

std::string FormValue(const std::string& form, const std::string& key) {
    // The added '&' lets the first key match like the others and shifts positions by one, so start
    // is where the key begins in form itself. In "a=1&password=x" it is 4, and the value starts at
    // 4 + 8 + 1 = 13.
    const size_t start = ('&' + form).find('&' + key + '=');
    std::string value;
    if (start == form.npos) return value;
    for (size_t i = start + key.size() + 1; i < form.size() && form[i] != '&'; ++i) {
        // Unsigned, so that from_chars can store escapes above 7F.
        unsigned char byte = form[i] == '+' ? ' ' : form[i];
        if (form[i] == '%' && i + 2 < form.size()) {
            std::from_chars(&form[i + 1], &form[i + 3], byte, 16);
            i += 2;
        }
        value += char(byte);
    }
    return value;
}

}  // namespace orvane::server
