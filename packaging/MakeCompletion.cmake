# Writes the bash completion of tf10ctl from its --help texts: the commands listed under
# "Commands:" and, for each, the options its own --help names.
#   cmake -DPROGRAM=path -DOUT=file -P MakeCompletion.cmake

function(help_text out)
    execute_process(COMMAND ${PROGRAM} ${ARGN} --help OUTPUT_VARIABLE text ERROR_VARIABLE text
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${PROGRAM} ${ARGN} --help failed (${result})")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

help_text(main_help)
string(REGEX MATCH "Commands:\n(.*)\nOptions:" block "${main_help}")
string(REGEX MATCHALL "\n  ([a-z][a-z-]*)" entries "\n${CMAKE_MATCH_1}")
set(commands "")
set(cases "")
foreach(entry IN LISTS entries)
    string(STRIP "${entry}" command)
    list(APPEND commands ${command})
    help_text(command_help ${command})
    string(REGEX MATCHALL "[ \n](-[-a-zA-Z0-9]+)" found "${command_help}")
    set(options "")
    foreach(option IN LISTS found)
        string(STRIP "${option}" option)
        list(APPEND options ${option})
    endforeach()
    list(APPEND options --help --trace)
    list(REMOVE_DUPLICATES options)
    list(JOIN options " " options)
    string(APPEND cases "        ${command}) options=\"${options}\" ;;\n")
endforeach()
list(JOIN commands " " commands)
file(WRITE "${OUT}" "# bash completion for tf10ctl, made from its --help texts.
_tf10ctl() {
    local current=\"\${COMP_WORDS[COMP_CWORD]}\"
    local command=\"\" word
    for word in \"\${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do
        case \"\$word\" in -*) ;; *) command=\"\$word\"; break ;; esac
    done
    if [[ -z \"\$command\" ]]; then
        COMPREPLY=(\$(compgen -W \"${commands} --help --trace\" -- \"\$current\"))
        return
    fi
    local options=\"\"
    case \"\$command\" in
${cases}    esac
    if [[ \"\$current\" == -* ]]; then
        COMPREPLY=(\$(compgen -W \"\$options\" -- \"\$current\"))
    else
        COMPREPLY=(\$(compgen -f -- \"\$current\"))
    fi
}
complete -o filenames -F _tf10ctl tf10ctl
")
