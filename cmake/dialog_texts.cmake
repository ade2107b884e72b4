# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the texts of the dialog templates as a C++ file that only the
# translation tools read: each caption and control text, in the context the
# dialog builder translates it in ("PEOPLE dialog").
#   cmake -DOUTPUT=file -P dialog_texts.cmake template...
# or include() it and call wavelon_write_dialog_texts(OUTPUT template...).

function(wavelon_write_dialog_texts output)
  set(text "// Generated from the dialog templates for the translation tools; not compiled.\n")
  foreach(template ${ARGN})
    file(STRINGS ${template} lines ENCODING UTF-8)
    set(name "")
    foreach(line IN LISTS lines)
      if(line MATCHES "^dialog ([A-Za-z0-9_]+)")
        set(name ${CMAKE_MATCH_1})
      elseif(line MATCHES "^(caption|control [-0-9]+ [a-z-]+) \"([^\"]+)\"")
        set(quoted ${CMAKE_MATCH_2})
        if(NOT line MATCHES "^control [-0-9]+ icon ")
          string(APPEND text "QT_TRANSLATE_NOOP(\"${name} dialog\", \"${quoted}\")\n")
        endif()
      endif()
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY)
endfunction()
