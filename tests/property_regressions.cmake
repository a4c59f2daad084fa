# SPDX-License-Identifier: BSD-3-Clause
# Cases that the property test of the build information has failed, or that
# show a fault once found another way, kept so that each stays mended. The
# form is described at the top of check_build_information_property.cmake.

# A toolchain file's features with a blank and a tab passed every check.
tovrenik_info_property_case(alone
  STEP TOOLCHAIN_CACHE TOVRENIK_FEATURES h6c6f6767696e673b6f70656e206d70693b610962)

# A project include's suffix enclosed in single quotes, in the cache without
# FORCE, printed ('rc1') first and (rc1) after the next configure.
tovrenik_info_property_case(alone
  STEP INCLUDE_CACHE TOVRENIK_VERSION_SUFFIX h2772633127
  STEP INCLUDE_CACHE TOVRENIK_VERSION_SUFFIX h2772633127)

# A toolchain file's features with a line feed, FORCEd: every configure
# passed and every build failed.
tovrenik_info_property_case(alone
  STEP TOOLCHAIN_FORCE TOVRENIK_FEATURES h6c6f6767696e670a636865636b73
  STEP TOOLCHAIN_FORCE TOVRENIK_FEATURES h6c6f6767696e670a636865636b73)

# A version given as STATIC, which -U alone never removes.
tovrenik_info_property_case(alone
  STEP D_STATIC TOVRENIK_VERSION h392e392e39
  STEP U TOVRENIK_VERSION x)

# A byte 0x9b alone, CSI on an 8-bit terminal, passed.
tovrenik_info_property_case(alone
  STEP D TOVRENIK_VERSION_SUFFIX h72639b31)

# The placeholder's text, given after a refusal: once taken for the earlier
# refusal, now refused as no value, whose refusal's reason is lost.
tovrenik_info_property_case(alone
  STEP D TOVRENIK_VERSION_SUFFIX h72630a31
  STEP D TOVRENIK_VERSION_SUFFIX
    h3c726566757365643a206769766520544f5652454e494b5f56455253494f4e5f5355464649582061206e65772076616c75653e)

# Features that the including build FORCEs into the cache with a line feed,
# and a bad value in the cache with another that it sets as a normal
# variable: each is refused, by name.
tovrenik_info_property_case(included
  STEP PARENT_FORCE TOVRENIK_FEATURES h6c6f6767696e670a636865636b73)
tovrenik_info_property_case(included
  STEP C TOVRENIK_VERSION_SUFFIX h72630a31 PARENT TOVRENIK_FEATURES h6c6f67096368)

# A refused -D whose variable the toolchain file then FORCEs to a good value:
# the configure stops all the same, and the next builds from the good value.
tovrenik_info_property_case(alone
  STEP TOOLCHAIN_FORCE TOVRENIK_VERSION h78e95d D TOVRENIK_VERSION h1b1f)

# A backend entry of 65535 bytes holding a no-break space: the message broke
# the line before the entry.
tovrenik_info_property_case(alone
  STEP D TOVRENIK_BACKENDS h2d.h3b.h63.h5d5d.hc2a0.h3b.h78*65535)

# A value edited into the cache after a configure that CMake stopped, into
# an entry or as one added by hand, is taken as any edit is: its line reads
# back as written.
tovrenik_info_property_case(alone
  STEP D TOVRENIK_FEATURES h61
  BREAK
  STEP EDIT TOVRENIK_FEATURES h62
  STEP U TOVRENIK_FEATURES x
  BREAK
  STEP EDIT TOVRENIK_FEATURES h63
  STEP D TOVRENIK_FEATURES h63)

# An empty value edited into the cache after a configure that CMake stopped
# was refused, as if an entry had been added.
tovrenik_info_property_case(alone
  STEP D TOVRENIK_FEATURES h61
  BREAK D_INTERNAL TOVRENIK_FEATURES h3d
  STEP EDIT TOVRENIK_FEATURES x)

# The including build FORCEs features into the cache after it includes the
# tool: a line feed, and then a good value, which the tool built in that
# configure would not have shown.
tovrenik_info_property_case(included
  STEP PARENT_AFTER_FORCE TOVRENIK_FEATURES h6c6f6767696e670a636865636b73
  STEP PARENT_AFTER_FORCE TOVRENIK_FEATURES h6c6f6767696e67)

# A refused value's placeholder, edited by hand after a configure that CMake
# stopped, was taken for a value that code had set there.
tovrenik_info_property_case(alone
  STEP D TOVRENIK_BACKENDS h6d70693b.h78*65536
  BREAK
  STEP EDIT TOVRENIK_BACKENDS h70)

# A value that a -C script gives, after a configure that CMake stopped, was
# taken for one that code had set in the stopped configure.
tovrenik_info_property_case(alone
  STEP
  BREAK U TOVRENIK_VERSION_SUFFIX x
  STEP C TOVRENIK_VERSION_SUFFIX h6932e92d637a5f)

# A value whose line in the saved cache ends in a carriage return, which a
# configure that stops before the tool's checks left there, or an edit: the
# text that CMake reads drops it, and the next configure took what was left.
tovrenik_info_property_case(alone
  FAIL_C C TOVRENIK_VERSION_SUFFIX h7263310d
  STEP)
tovrenik_info_property_case(alone
  STEP D TOVRENIK_VERSION_SUFFIX h7263
  STEP EDIT TOVRENIK_VERSION_SUFFIX h7263310d)

# A value cut at its line feed by a configure that a -C script stopped, then
# set anew by the including build before it includes the tool, as one that
# extends what the cache kept would: refused, as that cannot be told from a
# value the command line gives.
tovrenik_info_property_case(included
  STEP
  FAIL_C D TOVRENIK_FEATURES h6c6f6767696e670a636865636b73
  STEP PARENT_FORCE TOVRENIK_FEATURES h6c6f6767696e673b6d6f7265)

# A value given as a STATIC entry in a configure that a -C script stopped,
# before the tool's checks could keep it as a STRING: the next configure's
# -U leaves it in the cache, where it is judged and refused.
tovrenik_info_property_case(alone
  FAIL_C D_STATIC TOVRENIK_BACKENDS h34.ha0.h78
  STEP U TOVRENIK_BACKENDS x)

# A value that begins with CR LF, given in a configure that a -C script
# stops: CMake saves the lone carriage return that its cut leaves, and its
# line reader takes that for the line's end, so the next configure that
# stops saves an empty value, which the configure after takes as the empty
# list. Read as a -D's text, the line held "\r", refused.
tovrenik_info_property_case(alone
  FAIL_C D TOVRENIK_BACKENDS h0d0a6d7069
  FAIL_C
  STEP)

# A -D holding only a carriage return keeps it, as CMake reads the command
# line with no line ends to drop: refused.
tovrenik_info_property_case(alone
  STEP D TOVRENIK_VERSION_SUFFIX h0d)

# A refused -D whose variable the toolchain file then FORCEs to a good value,
# in a folder already built: the configure that refused wrote the header of
# the good value and the man page all the same, and Make's tovrenik-info/fast
# linked a tool from it, which installed.
tovrenik_info_property_case(alone
  STEP TOOLCHAIN_FORCE TOVRENIK_VERSION h392e39
  STEP TOOLCHAIN_FORCE TOVRENIK_VERSION h392e39 D TOVRENIK_VERSION h1b)

# Configures stopped with a signal after the header of their new values is
# written, as CMake saves the cache, or in a call deferred after every other:
# neither a build that does not configure again nor an install may give
# those values, which the saved cache does not hold.
tovrenik_info_property_case(alone
  STEP D TOVRENIK_FEATURES h61
  STOP_SAVE_KILL D TOVRENIK_FEATURES h62)
tovrenik_info_property_case(included
  STEP PARENT TOVRENIK_VERSION_SUFFIX h7263 D TOVRENIK_FEATURES h61
  STOP_LAST_INT D TOVRENIK_FEATURES h62)

# A configure stopped before its end, after an edit of the saved cache: an
# install before a build may not give the tool of the values before the edit.
tovrenik_info_property_case(alone
  STEP D TOVRENIK_FEATURES h61
  STOP_PROJECT_KILL EDIT TOVRENIK_FEATURES h62
  STOP_DEFERRED_INT EDIT TOVRENIK_FEATURES h63)

# A copy of a built folder, configured with other values and built: the
# records it was copied with name the tool of the folder copied, which stays,
# and installs.
tovrenik_info_property_case(alone
  STEP D TOVRENIK_FEATURES h61
  COPY D TOVRENIK_FEATURES h62)

# The tool built outside the build folder, then inside it: the one outside
# stays. An output path whose first line names a copy of the tool in the
# build folder, which CMake keeps when it saves the path cut, and which no
# build can write to: the copy stays through a refusal and the builds after.
tovrenik_info_property_case(included
  STEP OUT OUTSIDE x
  STEP OUT NONE x D TOVRENIK_FEATURES h62)
tovrenik_info_property_case(alone
  STEP D TOVRENIK_FEATURES h61
  STEP OUT DECOY x D TOVRENIK_FEATURES h62
  STEP D TOVRENIK_FEATURES h0a
  STEP OUT NONE x D TOVRENIK_FEATURES h63)
# Where Ninja drops the line feed of that path (CMake 3.29 on), the tool
# built without it is the one that a build after a stopped configure gives,
# and that a copy of the folder leaves; a configure that CMake stops then
# saves the cut path, which the next build configures with.
tovrenik_info_property_case(alone
  STEP OUT DECOY x D TOVRENIK_FEATURES h61
  STOP_PROJECT_INT
  COPY D TOVRENIK_FEATURES h62
  FAIL_C
  STOP_DEFERRED_KILL
  STEP OUT NONE x)
# A build after a configure whose cache differs from the one the header was
# judged from: the step that records the tool and its object named the
# object by a path holding "./", and so removed it as one left elsewhere.
tovrenik_info_property_case(alone
  STEP INCLUDE_CACHE TOVRENIK_VERSION_SUFFIX h7a
  ADVICE
  STEP INCLUDE_CACHE TOVRENIK_VERSION_SUFFIX h7a D TOVRENIK_VERSION_SUFFIX h78.h3d.h63
  STEP INCLUDE TOVRENIK_VERSION h32.h6d PROVIDER_FORCE TOVRENIK_VERSION_SUFFIX hc080.h22)

# A value cut at a line feed by a configure that CMake stopped, then another
# that stops before the tool's code: CMake drops its mark of the cut as it
# saves the cache again, and the next configure takes what the cut left.
tovrenik_info_property_case(alone
  STEP D TOVRENIK_FEATURES h61
  FAIL_C D TOVRENIK_FEATURES h6c6f670a676564
  FAIL_C
  STEP)

# A hand edit of a cache line whose value holds "\;": the test's edit lost
# the line under CMake 4.3, whose string(REGEX MATCH) drops the backslash, so
# the configure saw the value before the edit.
tovrenik_info_property_case(alone
  STEP D TOVRENIK_FEATURES h615c3b62
  STEP EDIT TOVRENIK_FEATURES h1b)
