# The Debian package of the installed tree (scripts/package makes it from a Release build).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorven)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "music notation editor for melodies on staves")
# Below the summary, which is the first line; CPack indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "SORVEN edits melodies of up to 16 instrument parts on five-line staves:
notes, rests, accidentals, clefs with key signatures, time signatures, bar
lines, dynamics, hairpins and short texts placed with the mouse. Melodies are
stored in its own score files (.SRN), exported as Standard MIDI Files and
MusicXML, rendered to WAV audio through a General MIDI sound font, printed,
and saved as PDF and PNG.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "SORVEN developers <developers@sorven.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://sorven.org/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies come from the libraries the binaries link, as dpkg-shlibdeps finds them
# (FluidSynth's among them); the sound font that the .wav export and playing read by default
# is data, which it cannot find.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fluid-soundfont-gm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
