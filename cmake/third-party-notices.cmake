# Writes THIRD-PARTY-NOTICES.txt for the Windows program folder (cmake -P, run by the build;
# see windows-notices.cmake): Qt with its licence and how to get its source and replace its
# DLLs, every library Qt bundles into the DLLs that ship, and the compiler's runtime, each
# with the files it is in, its version, licence and licence text, all read from the sources.
# -DOUTPUT=<file to write> -DINPUTS=<file setting the following>:
#   QT_SOURCE    <Qt for Windows>/share/qt-source (scripts/build-qt-windows.sh keeps it there)
#   QT_FILES     the shipped Qt DLLs, as paths in the program folder
#   RUNTIME      entries "<package>|<version>|<copyright file>|<licence>|<shipped files, space-separated>"
cmake_minimum_required(VERSION 3.22)
include("${INPUTS}")

# SipHash (in QHash) has its own folder from Qt 6.5 on.
set(siphash src/3rdparty/siphash)
if(NOT EXISTS "${QT_SOURCE}/attributions/${siphash}")
    set(siphash src/corelib/tools)
endif()

# What each shipped Qt DLL holds of the code Qt bundles, by the folder of its
# qt_attribution.json in the Qt source tree. cmake/qt-windows.cmake keeps zlib, PCRE2,
# libpng, libjpeg, HarfBuzz and double-conversion bundled (linked in as Qt's Bundled*
# libraries) and switches off what would bring in others (FreeType, markdown, OpenGL,
# Vulkan, network); the rest are compiled into the files that include them.
set(qt_bundled
    Qt6Core.dll              src/3rdparty/zlib               # libQt6BundledZLIB.a
    Qt6Core.dll              src/3rdparty/pcre2              # libQt6BundledPcre2.a, with its JIT
    Qt6Core.dll              src/3rdparty/double-conversion
    Qt6Core.dll              src/3rdparty/tinycbor           # QCborStreamReader/Writer
    Qt6Core.dll              src/3rdparty/easing             # QEasingCurve
    Qt6Core.dll              src/3rdparty/md4                # QCryptographicHash, the next five too
    Qt6Core.dll              src/3rdparty/md5
    Qt6Core.dll              src/3rdparty/sha1
    Qt6Core.dll              src/3rdparty/sha3
    Qt6Core.dll              src/3rdparty/rfc6234
    Qt6Core.dll              src/3rdparty/blake2
    Qt6Core.dll              ${siphash}
    Qt6Core.dll              src/corelib/text                # Unicode character and locale data
    Qt6Gui.dll               src/3rdparty/libpng             # libQt6BundledLibpng.a
    Qt6Gui.dll               src/3rdparty/harfbuzz-ng        # libQt6BundledHarfbuzz.a
    Qt6Gui.dll               src/3rdparty/icc                # the sRGB profile of QPdfWriter
    Qt6Gui.dll               src/gui/painting                # raster, image scaling, QRegion
    Qt6Gui.dll               src/gui/text                    # glyph names of QPdfWriter
    imageformats/qjpeg.dll   src/3rdparty/libjpeg)           # libQt6BundledLibjpeg.a
# Qt GUI's RHI has a Direct3D 12 backend from Qt 6.6 on (Debian 13's Qt, not Debian 12's).
if(EXISTS "${QT_SOURCE}/attributions/src/3rdparty/D3D12MemoryAllocator")
    list(APPEND qt_bundled
        Qt6Gui.dll           src/3rdparty/D3D12MemoryAllocator
        Qt6Gui.dll           src/gui/rhi)                    # its mipmap shader
endif()

set(rule "===============================================================================")
set(notices "")
set(contents "")

# Appends a section: its title, the files that hold it, and its details and texts.
function(add_section title files body)
    string(REPLACE ";" " " files "${files}")
    string(APPEND notices "${rule}\n${title}\nShipped in: ${files}\n${body}\n")
    string(APPEND contents "  ${title}\n")
    set(notices "${notices}" PARENT_SCOPE)
    set(contents "${contents}" PARENT_SCOPE)
endfunction()

function(read_text path out)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "The licence text ${path} is missing.")
    endif()
    file(READ "${path}" text)
    string(STRIP "${text}" text)
    string(APPEND text "\n")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A text that a qt_attribution.json names. A Qt for Windows whose source copy lacks it gets
# a warning and a line saying so in its place, for a rebuilt Qt to fill.
function(attributed_text dir file out)
    if(EXISTS "${dir}/${file}")
        read_text("${dir}/${file}" text)
    else()
        file(RELATIVE_PATH path "${QT_SOURCE}/attributions" "${dir}/${file}")
        message(WARNING "The Qt for Windows lacks ${path} in ${QT_SOURCE}: rebuild it.")
        set(text "[${path} of Qt's source is missing from this build.]\n")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A field of a JSON object, empty when absent.
function(json_field json key out)
    string(JSON value ERROR_VARIABLE missing GET "${json}" ${key})
    if(missing)
        set(value "")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# --- Qt itself --------------------------------------------------------------------------
file(GLOB dsc "${QT_SOURCE}/*.dsc")
file(READ "${dsc}" dsc_text)
string(REGEX MATCH "\nSource: ([^\n]+)" _ "\n${dsc_text}")
set(qt_package "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nVersion: ([^\n]+)" _ "${dsc_text}")
set(qt_package_version "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^([0-9.]+).*" "\\1" qt_version "${qt_package_version}")
# The Debian release whose source package this Qt is built from: the build machine's.
file(STRINGS /etc/os-release debian_release REGEX "^VERSION_ID=")
string(REGEX REPLACE "^VERSION_ID=\"?([0-9]+).*" "\\1" debian_release "${debian_release}")
# The plugins, each from the folder of its kind under Qt's plugins/.
set(qt_plugins ${QT_FILES})
list(FILTER qt_plugins INCLUDE REGEX "/")
list(TRANSFORM qt_plugins PREPEND "  plugins/")
list(JOIN qt_plugins "\n" qt_plugins)
string(REGEX MATCH "\nChecksums-Sha256:\n(( [^\n]+\n)+)" _ "${dsc_text}")
set(qt_source_files "${CMAKE_MATCH_1}")
file(READ "${QT_SOURCE}/debian-copyright" qt_copyright_file)
string(REGEX MATCH "\nFiles: \\*\nCopyright: ([^\n]+)" _ "${qt_copyright_file}")
set(qt_copyright "${CMAKE_MATCH_1}")
get_filename_component(dsc_name "${dsc}" NAME)
read_text("${QT_SOURCE}/LICENSES/LGPL-3.0-only.txt" lgpl)
read_text("${QT_SOURCE}/LICENSES/GPL-3.0-only.txt" gpl)

add_section("Qt ${qt_version} (Qt Core, Qt GUI, Qt Widgets and their plugins)" "${QT_FILES}" "\
Licence: GNU Lesser General Public License v3.0 only (LGPL-3.0-only)
Copyright: ${qt_copyright} and other contributors

These DLLs are Qt ${qt_version}, built unchanged from Debian's source package
${qt_package}, version ${qt_package_version} (Debian's patches applied), with
mingw-w64. Its files, with their SHA-256 sums (from ${dsc_name}):
${qt_source_files}
The source and the recipe (LGPL-3.0, section 4, and GPL-3.0, section 6):
- Qt's source is Debian's source package named above: on Debian ${debian_release},
  \"apt-get source ${qt_package}=${qt_package_version}\", or from
  https://snapshot.debian.org/package/${qt_package}/${qt_package_version}/
- How it was configured and built is in Copperkin's source archive, published
  with this release: scripts/build-qt-windows.sh, cmake/qt-windows.cmake (the
  options) and cmake/mingw-w64-x86_64.cmake (the compilers).

To rebuild and replace them: on Debian ${debian_release}, unpack Copperkin's source
archive, change Qt's source or the recipe as you wish, and run
\"bash scripts/build-qt-windows.sh\"; its last line is the folder of the new Qt.
Copy its bin/Qt6Core.dll, bin/Qt6Gui.dll and bin/Qt6Widgets.dll to the top of
this folder, and its plugins to the folders of the same names here:
${qt_plugins}
Copperkin.exe loads them from its own folder at its next start; any Qt
${qt_version} built this way works with it.

${lgpl}
${gpl}")

# --- What Qt bundles --------------------------------------------------------------------
# Each attribution folder once, with every shipped DLL that holds it.
set(folders "")
while(qt_bundled)
    list(POP_FRONT qt_bundled dll folder)
    if(NOT dll IN_LIST QT_FILES)
        message(FATAL_ERROR "The table of bundled code names ${dll}, which does not ship.")
    endif()
    list(APPEND folders ${folder})
    list(APPEND "holders_${folder}" ${dll})
endwhile()
list(REMOVE_DUPLICATES folders)

foreach(folder IN LISTS folders)
    set(dir "${QT_SOURCE}/attributions/${folder}")
    file(READ "${dir}/qt_attribution.json" json)
    string(JSON type TYPE "${json}")
    if(type STREQUAL "OBJECT")
        set(json "[${json}]")
    endif()
    string(JSON entries LENGTH "${json}")
    math(EXPR last "${entries} - 1")
    foreach(entry RANGE ${last})
        string(JSON item GET "${json}" ${entry})
        json_field("${item}" Name name)
        json_field("${item}" Version version)
        json_field("${item}" License licence)
        json_field("${item}" LicenseId licence_id)
        json_field("${item}" Copyright copyright)
        json_field("${item}" Homepage homepage)
        json_field("${item}" LicenseFile licence_file)
        json_field("${item}" CopyrightFile copyright_file)
        set(licence_files "${licence_file}")
        string(JSON files_count ERROR_VARIABLE none LENGTH "${item}" LicenseFiles)
        if(NOT none)
            math(EXPR files_last "${files_count} - 1")
            foreach(file_index RANGE ${files_last})
                string(JSON file GET "${item}" LicenseFiles ${file_index})
                list(APPEND licence_files "${file}")
            endforeach()
        endif()

        set(body "Licence: ${licence}")
        if(licence_id)
            string(APPEND body " (${licence_id})")
        endif()
        string(APPEND body "\n")
        if(copyright_file)
            attributed_text("${dir}" "${copyright_file}" copyright)
        endif()
        if(copyright)
            string(REPLACE "\n" "\n  " copyright "${copyright}")
            string(APPEND body "Copyright: ${copyright}\n")
        endif()
        if(homepage)
            string(APPEND body "Home page: ${homepage}\n")
        endif()
        foreach(file IN LISTS licence_files)
            attributed_text("${dir}" "${file}" text)
            string(APPEND body "\n${text}")
        endforeach()
        string(STRIP "${name} ${version}" title)
        add_section("${title}, bundled in Qt" "${holders_${folder}}" "${body}")
    endforeach()
endforeach()

# --- The compiler's runtime -------------------------------------------------------------
# Debian's copyright file of the package each runtime DLL comes from, as it is, and the
# licence texts it names by their place on a Debian system, which Windows lacks.
set(common_licences "")
foreach(entry IN LISTS RUNTIME)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 package)
    list(GET fields 1 version)
    list(GET fields 2 copyright_path)
    list(GET fields 3 licence)
    list(GET fields 4 files)
    string(REPLACE " " ";" files "${files}")
    read_text("${copyright_path}" copyright)
    string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]" named "${copyright}")
    foreach(path IN LISTS named)
        # GPL and LGPL are links to the latest versions, named too.
        file(REAL_PATH "${path}" path)
        list(APPEND common_licences ${path})
    endforeach()
    add_section("${package} ${version} (Debian), the compiler's runtime" "${files}" "\
Licence: ${licence}
Debian's copyright file of the package, as it is; the licence texts it names
under /usr/share/common-licenses/ follow at the end of this file.

${copyright}")
endforeach()

list(REMOVE_DUPLICATES common_licences)
list(SORT common_licences)
foreach(path IN LISTS common_licences)
    read_text("${path}" text)
    string(APPEND notices "${rule}\n${path}\n\n${text}\n")
endforeach()

file(WRITE "${OUTPUT}" "\
Copperkin for Windows: third-party notices
==========================================

Copperkin is released under the MIT licence (LICENSE, beside this file). The
files shipped with it hold the work of others too, under the licences below;
each section names the files that hold the work it covers (\"Shipped in\").
Copperkin.exe is linked with the compiler's runtime, and every DLL here with
the start-up code of mingw-w64, which their sections cover.

Contents:
${contents}
${notices}")
