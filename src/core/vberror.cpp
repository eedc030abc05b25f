#include "core/vberror.h"

#include "platform/services.h"

#include <new>

namespace copperkin {

std::string errorMessage(int number, const std::string& description, const ErrorSite& site)
{
    return "Error " + std::to_string(number) + " (" + description + ") in procedure " + site.procedure + " of " +
           site.module;
}

void reportCurrentException(const ErrorSite& site) noexcept
{
    int number = 5;
    std::string description;
    try {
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
        platform::messageBox(errorMessage(number, description, site), platform::MsgStyle::OkOnly, kAppTitle);
    } catch (...) {
        // Nothing is left to tell the user with; the program carries on.
    }
}

} // namespace copperkin
