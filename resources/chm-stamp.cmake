# Zeroes the two time stamps chmcmd writes into a compiled help file, the ITSF header's and
# the #SYSTEM file's (entry code 10, before the compiler's name, entry 9), so that the same
# pages give the same bytes. chmcmd reads the clock itself, past SOURCE_DATE_EPOCH; the
# viewer shows neither stamp. Usage: cmake -DCHM=<file> -P chm-stamp.cmake
cmake_minimum_required(VERSION 3.22)
file(READ "${CHM}" head LIMIT 16384 HEX)

function(zero_at offset)
    execute_process(COMMAND sh -c "printf '\\000\\000\\000\\000' | dd of='${CHM}' bs=1 seek=${offset} conv=notrunc status=none"
                    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(NOT head MATCHES "^49545346")
    message(FATAL_ERROR "${CHM} is not a compiled help file.")
endif()
zero_at(16)

# Searched in the hexadecimal text at whole bytes only.
set(from 0)
while(TRUE)
    string(SUBSTRING "${head}" ${from} -1 rest)
    string(FIND "${rest}" "0a000400" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${CHM} holds no #SYSTEM time stamp where one was expected.")
    endif()
    math(EXPR at "${from} + ${at}")
    math(EXPR odd "${at} % 2")
    math(EXPR next_entry "${at} + 16")
    string(SUBSTRING "${head}" ${next_entry} 4 next_code)
    if(NOT odd AND next_code STREQUAL "0900")
        math(EXPR offset "${at} / 2 + 4")
        zero_at(${offset})
        break()
    endif()
    math(EXPR from "${at} + 1")
endwhile()
