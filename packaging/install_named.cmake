# SPDX-License-Identifier: GPL-3.0-or-later
# Part of the installation: writes the files that name installed folders (the desktop entry's
# program and working folder, the manual pages' picture folder) from the prefix of this
# installation, then installs them. Set before it: RIVULON2_TEMPLATES ("template|destination" or
# "template|destination|language", the destination relative to the prefix or absolute), RIVULON2_BINDIR, RIVULON2_DATADIR,
# RIVULON2_VERSION and RIVULON2_WORK (a folder of the build for the written files).
function(rivulon2_full_path dir out)
    if(IS_ABSOLUTE "${dir}")
        set(${out} "${dir}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

rivulon2_full_path("${RIVULON2_BINDIR}" bindir)
rivulon2_full_path("${RIVULON2_DATADIR}" datadir)
# The names the templates use.
set(RIVULON2_EXEC "${bindir}/rivulon2")
set(RIVULON2_PICTURE_DIR "${datadir}/rivulon2")
set(PROJECT_VERSION "${RIVULON2_VERSION}")

foreach(pair IN LISTS RIVULON2_TEMPLATES)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 template)
    list(GET pair 1 destination)
    # The pages of each language have the same names: each written in a folder of its own.
    list(LENGTH pair fields)
    set(written "${RIVULON2_WORK}")
    if(fields GREATER 2)
        list(GET pair 2 language)
        string(APPEND written "/${language}")
    endif()
    get_filename_component(name "${template}" NAME)
    string(REGEX REPLACE "\\.in$" "" name "${name}")
    configure_file("${template}" "${written}/${name}" @ONLY)
    rivulon2_full_path("${destination}" destination)
    file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${written}/${name}")
endforeach()
