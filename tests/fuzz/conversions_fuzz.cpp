// The number conversions on any text and any double: Val never gives a
// non-finite number, CStr and Str read back through Val to the digits they
// keep, and CInt and CLng round by at most a half or raise Overflow.
//
// Input: the text for Val; its first eight bytes are also taken as a double.
#include "core/vbconv.h"
#include "core/vberror.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

using namespace copperkin;

namespace {

constexpr double kLargestReadBack = 1.79769313486231e308;

void require(bool holds, const char* what, double value)
{
    if (holds) return;
    std::fprintf(stderr, "broken: %s for %.17g\n", what, value);
    std::abort();
}

bool near(double a, double b, double relative)
{
    return std::fabs(a - b) <= relative * std::fmax(std::fabs(b), 1e-300);
}

template <typename Int>
void checkRounding(Int (*convert)(double), double value, const char* name)
{
    try {
        const Int rounded = convert(value);
        require(std::fabs(double(rounded) - value) <= 0.5, name, value);
    } catch (const VbError& error) {
        require(error.number() == 6, name, value);
        require(!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<Int>::max()) - 1, name, value);
    }
}

void checkNumber(double value)
{
    checkRounding(&CInt, value, "CInt rounds by at most a half or overflows");
    checkRounding(&CLng, value, "CLng rounds by at most a half or overflows");
    if (!std::isfinite(value)) return;
    // The largest doubles round up to 15 digits beyond the range, which Val reads as 0.
    if (std::fabs(value) < kLargestReadBack)
        require(near(Val(CStr(value)), value, 1e-14), "CStr reads back through Val", value);
    const float single = static_cast<float>(value);
    if (std::isfinite(single) && std::fabs(value) <= std::numeric_limits<float>::max()) {
        const std::string text = Str(single);
        require(text[0] == ' ' || text[0] == '-', "Str leads with a blank or a minus", value);
        require(near(Val(text), single, 1e-6), "Str reads back through Val", value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const double value = Val(std::string_view(reinterpret_cast<const char*>(data), size));
    require(std::isfinite(value), "Val gives a finite number", value);
    checkNumber(value);
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        checkNumber(raw);
    }
    return 0;
}
