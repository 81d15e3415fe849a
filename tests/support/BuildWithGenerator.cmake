# Configures the project from a clean folder with the given generator and builds the bundle's
# precompiled scenes, the part of the build that leans most on what a generator does by itself.
# cmake -DSOURCE=<dir> -DBUILD=<dir> -DGENERATOR=<name> -P BuildWithGenerator.cmake
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR}
    -DFRW_BUILD_TESTS=OFF -DFRW_BUILD_BENCHMARKS=OFF COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target frw_bundle_code --parallel 2
    COMMAND_ERROR_IS_FATAL ANY)
