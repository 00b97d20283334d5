# The files the game installs, relative to the installation prefix: the one
# binary, the icon in the hicolor theme under the application id, the menu
# entry, the software-centre entry, the licence, the changelog and the manual
# page. Shared by the install and
# the .deb checks.
set(QUENLO_INSTALLED_FILES
  bin/quenlo
  share/applications/io.github.quenlo.Quenlo.desktop
  share/doc/quenlo/changelog.gz
  share/doc/quenlo/copyright
  share/icons/hicolor/128x128/apps/io.github.quenlo.Quenlo.png
  share/icons/hicolor/16x16/apps/io.github.quenlo.Quenlo.png
  share/icons/hicolor/256x256/apps/io.github.quenlo.Quenlo.png
  share/icons/hicolor/32x32/apps/io.github.quenlo.Quenlo.png
  share/icons/hicolor/48x48/apps/io.github.quenlo.Quenlo.png
  share/icons/hicolor/64x64/apps/io.github.quenlo.Quenlo.png
  share/icons/hicolor/scalable/apps/io.github.quenlo.Quenlo.svg
  share/man/man6/quenlo.6.gz
  share/metainfo/io.github.quenlo.Quenlo.metainfo.xml
)

# Fails unless the lists named by ACTUAL_VAR and EXPECTED_VAR hold the same
# entries, naming the missing and the unexpected ones.
function(quenlo_compare_file_lists what actual_var expected_var)
  set(missing ${${expected_var}})
  set(extra ${${actual_var}})
  if(missing AND extra)
    list(REMOVE_ITEM missing ${${actual_var}})
    list(REMOVE_ITEM extra ${${expected_var}})
  endif()
  if(missing OR extra)
    list(JOIN missing "\n  " missing_text)
    list(JOIN extra "\n  " extra_text)
    message(FATAL_ERROR "${what}:\nmissing:\n  ${missing_text}\nunexpected:\n  ${extra_text}")
  endif()
endfunction()
