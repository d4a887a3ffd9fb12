# marlune_link(TARGET LINK) makes LINK a symbolic link to TARGET. One that already leads there is left as it is, and
# another is replaced in one step: the programs that run from the build while it is set up again read their files
# through these links, and must never find them gone, even for a moment.
function(marlune_link target link)
    if(IS_SYMLINK ${link})
        file(READ_SYMLINK ${link} current)
        if(current STREQUAL target)
            return()
        endif()
    endif()
    file(CREATE_LINK ${target} ${link}.new SYMBOLIC)
    file(RENAME ${link}.new ${link})
endfunction()
