#pragma once
// The error convention: every handler catches what escapes its body and shows
// "Error <number> (<description>) in procedure <name> of <module>" in an OK
// message box captioned with the application title. Errors carry the runtime
// error numbers of the classic Windows runtime.
#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>

namespace copperkin {

inline constexpr const char* kAppTitle = "Copperkin";

class VbError : public std::runtime_error {
public:
    VbError(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

    static VbError invalidProcedureCall() { return {5, "Invalid procedure call or argument"}; }
    static VbError overflow() { return {6, "Overflow"}; }
    static VbError outOfMemory() { return {7, "Out of memory"}; }
    static VbError subscriptOutOfRange() { return {9, "Subscript out of range"}; }
    static VbError typeMismatch() { return {13, "Type mismatch"}; }
    static VbError fileNotFound() { return {53, "File not found"}; }
    static VbError diskFull() { return {61, "Disk full"}; }
    static VbError permissionDenied() { return {70, "Permission denied"}; }
    static VbError pathFileAccess() { return {75, "Path/File access error"}; }
    static VbError pathNotFound() { return {76, "Path not found"}; }
    static VbError objectNotSet() { return {91, "Object variable or With block variable not set"}; }
    static VbError invalidPropertyValue() { return {380, "Invalid property value"}; }

    // The runtime error a failed file operation raises: 70 for a read-only file or
    // folder, 61 for a full disk, 76 for a missing folder, 75 for anything else.
    static VbError fromFileError(const std::error_code& error);

private:
    int number_;
};

// Where an error is reported: the procedure's name and its module text exactly
// as the message shows it, e.g. {"mainScreen", "Module Module1"}.
struct ErrorSite {
    const char* procedure;
    const char* module;
};

// The message text for an error at a site.
std::string errorMessage(int number, const std::string& description, const ErrorSite& site);

// Shows the standard message box for the exception in flight (call from a catch block).
void reportCurrentException(const ErrorSite& site) noexcept;

// Runs body; whatever escapes it is reported at site. Returns true when body
// finished without error, so a caller can leave after a failure or go on.
template <typename Body>
bool guarded(const ErrorSite& site, Body&& body) noexcept
{
    try {
        body();
        return true;
    } catch (...) {
        reportCurrentException(site);
        return false;
    }
}

} // namespace copperkin
