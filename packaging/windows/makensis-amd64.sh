#!/bin/sh
# makensis for a 64-bit installer: the program is 64-bit only, and a 32-bit installer would need
# 32-bit Windows support where the tests run it.
exec makensis -XTarget\ amd64-unicode "$@"
