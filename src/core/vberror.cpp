/*
 * Sorts failures into numbered runtime errors and reports them. fromFileError maps a
 * std::error_code to such an error for throwing or inspection. For anything that escapes a body
 * run by guarded, reportCurrentException picks number and description, has errorMessage build the
 * text and passes it to showErrorReport.
 */
#include "core/vberror.h"

#include "core/errorreports.h"

#include <new>

namespace copperkin {

VbError VbError::fromFileError(const std::error_code& error)
{
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system ||
        error == std::errc::operation_not_permitted)
        return permissionDenied();
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large) return diskFull();
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return pathNotFound();
    return pathFileAccess();
}

std::string errorMessage(int number, const std::string& description, const ErrorSite& site)
{
    return "Error " + std::to_string(number) + " (" + description + ") in procedure " + site.procedure + " of " +
           site.module;
}

void reportCurrentException(const ErrorSite& site) noexcept
{
    // Stays 5 for exceptions that bring no number of their own.
    int number = 5;
    std::string description;
    try {
        // Rethrown to be sorted by type, which needs an exception in flight. The specific handlers
        // must stand before std::exception, their common base.
        throw;
    } catch (const VbError& e) {
        number = e.number();
        description = e.what();
    } catch (const std::bad_alloc&) {
        const VbError e = VbError::outOfMemory();
        number = e.number();
        description = e.what();
    } catch (const std::out_of_range&) {
        number = 9;
        description = "Subscript out of range";
    } catch (const std::exception& e) {
        description = e.what();
    } catch (...) {
        description = "Invalid procedure call or argument";
    }
    try {
        showErrorReport(site, errorMessage(number, description, site));
    } catch (...) {
        // Nothing is left to tell the user with; the program carries on.
    }
}

} // namespace copperkin
