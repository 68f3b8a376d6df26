# Read by cpack when it runs: EDUMETRA_DEB_COMPRESSAO (e.g. "gzip") lets the package test
# build a quicker package than the release one (xz).
if(DEFINED ENV{EDUMETRA_DEB_COMPRESSAO})
  set(CPACK_DEBIAN_COMPRESSION_TYPE $ENV{EDUMETRA_DEB_COMPRESSAO})
endif()
