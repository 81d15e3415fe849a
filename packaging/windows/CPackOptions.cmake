# Per generator: the zip unpacks into a folder of its own; NSIS chooses its folder itself.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
