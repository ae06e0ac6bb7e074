# Writes a manual page from a program's --help texts, so that the page cannot drift from them.
#   cmake -DPROGRAM=path -DNAME=tf10ctl -DSUMMARY=text -DOUT=file [-DWITH_COMMANDS=ON]
#         -P MakeManPage.cmake
# With WITH_COMMANDS, every command listed under "Commands:" gets its own section from
# "PROGRAM COMMAND --help".

function(help_text out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} ${ARGN}
                    --help OUTPUT_VARIABLE text ERROR_VARIABLE text RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${PROGRAM} ${ARGN} --help failed (${result})")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text as roff lines that are printed as they stand.
function(as_roff out text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${out} ".nf\n${text}.fi\n" PARENT_SCOPE)
endfunction()

help_text(main_help)
string(TOUPPER "${NAME}" upper)
set(page ".TH ${upper} 1 \"\" \"${NAME}\" \"User Commands\"\n.SH NAME\n${NAME} \\- ${SUMMARY}\n")
as_roff(main_roff "${main_help}")
string(APPEND page ".SH DESCRIPTION\n${main_roff}")
if(WITH_COMMANDS)
    string(REGEX MATCH "Commands:\n(.*)\nOptions:" block "${main_help}")
    string(REGEX MATCHALL "\n  ([a-z][a-z-]*)" entries "\n${CMAKE_MATCH_1}")
    string(APPEND page ".SH COMMANDS\n")
    foreach(entry IN LISTS entries)
        string(STRIP "${entry}" command)
        help_text(command_help ${command})
        as_roff(command_roff "${command_help}")
        string(APPEND page ".SS ${command}\n${command_roff}")
    endforeach()
endif()
string(APPEND page ".SH SEE ALSO\nTF10Cf(1), tf10ctl(1)\n")
file(WRITE "${OUT}" "${page}")
