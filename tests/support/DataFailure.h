#pragma once

#include "frw/io/DataError.h"

#include <exception>

/** Runs load; when it fails with an io::DataError, throws the error that the entry raised in its
 *  place (or the DataError itself when it carries none), so that a test can tell its kind. */
template <typename Load> void throwCause(Load&& load)
{
    try {
        load();
    } catch (const frw::io::DataError& error) {
        std::rethrow_if_nested(error);
        throw;
    }
}
