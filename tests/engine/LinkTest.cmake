# Run as cmake -DSOURCE=... -DFOLDER=... -P LinkTest.cmake. Setting the build up again keeps a link that already leads
# to its target, so that a program running from the build keeps its files; one that leads elsewhere is replaced.
include(${SOURCE}/cmake/Links.cmake)

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/assets ${FOLDER}/elsewhere)
set(link ${FOLDER}/link)

function(expect_target expected)
    file(READ_SYMLINK ${link} current)
    if(NOT current STREQUAL expected)
        message(FATAL_ERROR "the link leads to ${current}, not to ${expected}")
    endif()
endfunction()

marlune_link(${FOLDER}/assets ${link})
expect_target(${FOLDER}/assets)

# A link that is made anew has the time of its making, and so loses this one.
execute_process(COMMAND touch -h -d @0 ${link} COMMAND_ERROR_IS_FATAL ANY)
marlune_link(${FOLDER}/assets ${link})
execute_process(COMMAND stat -c %Y ${link} OUTPUT_VARIABLE seconds OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT seconds EQUAL 0)
    message(FATAL_ERROR "the link was removed and made again, and for a moment there were no assets")
endif()

marlune_link(${FOLDER}/elsewhere ${link})
expect_target(${FOLDER}/elsewhere)
if(EXISTS ${link}.new)
    message(FATAL_ERROR "the link's draft was left behind")
endif()
file(REMOVE_RECURSE ${FOLDER})
