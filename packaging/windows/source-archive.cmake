# Writes the program's source, every file git tracks as the work tree holds
# it, into a zip: cmake -DSOURCE=DIR -DARCHIVE=FILE -P source-archive.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND git -c core.quotepath=off ls-files WORKING_DIRECTORY ${SOURCE}
                OUTPUT_VARIABLE files RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The source archive needs a git checkout of the source.")
endif()
string(REPLACE "\n" ";" files "${files}")
list(FILTER files EXCLUDE REGEX "^$")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ARCHIVE} --format=zip -- ${files}
                WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The source archive could not be written.")
endif()
