# The program's texts in English and Swedish (translations/zreport_*.ts), and the Qt texts
# that Qt's own Swedish file lacks (translations/qt_extra_sv.ts, kept by hand: lupdate leaves
# it alone). The build makes .qm files of them and embeds them in zr_platform_core, whose
# Translations class installs them.
set(zr_translations_dir ${PROJECT_SOURCE_DIR}/translations)
set(ZR_PROGRAM_TS_FILES ${zr_translations_dir}/zreport_en.ts ${zr_translations_dir}/zreport_sv.ts)
set(zr_qt_extra_ts_files ${zr_translations_dir}/qt_extra_sv.ts)

# lupdate reads every library's sources, headers and window definitions: one list for the
# refresh target and for the test that checks the files are complete.
set(zr_translated_libraries zr_platform_core zr_platform_db zr_platform_graphics
    zr_platform_pdf zr_ini zr_preview zr_preview_ui zr_engine zr_print zr_app)
set(zr_translated_files ${PROJECT_SOURCE_DIR}/app/main.cpp)
foreach(library ${zr_translated_libraries})
  get_target_property(sources ${library} SOURCES)
  get_target_property(folder ${library} SOURCE_DIR)
  list(TRANSFORM sources PREPEND ${folder}/ REGEX "^[^/]")
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  list(APPEND zr_translated_files ${sources} ${headers})
endforeach()
list(FILTER zr_translated_files INCLUDE REGEX "\\.(cpp|h|ui)$")
list(REMOVE_DUPLICATES zr_translated_files)
list(SORT zr_translated_files)
list(JOIN zr_translated_files "\n" listed_files)
set(ZR_TRANSLATED_SOURCES ${PROJECT_BINARY_DIR}/translations/sources.lst)
file(GENERATE OUTPUT ${ZR_TRANSLATED_SOURCES} CONTENT "${listed_files}\n")

# No line numbers in the files, so that they change only when a text does.
set(ZR_LUPDATE_OPTIONS -locations none -no-ui-lines)
# tools/translations: new texts come in unfinished, texts no source has any longer go.
add_custom_target(update_translations
  COMMAND Qt6::lupdate ${ZR_LUPDATE_OPTIONS} -no-obsolete @${ZR_TRANSLATED_SOURCES}
          -ts ${ZR_PROGRAM_TS_FILES}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  VERBATIM)

set_source_files_properties(${ZR_PROGRAM_TS_FILES} ${zr_qt_extra_ts_files}
  PROPERTIES OUTPUT_LOCATION ${PROJECT_BINARY_DIR}/translations)
qt_add_lrelease(zr_platform_core TS_FILES ${ZR_PROGRAM_TS_FILES} ${zr_qt_extra_ts_files}
  QM_FILES_OUTPUT_VARIABLE zr_qm_files)
qt_add_resources(zr_platform_core zr_translations PREFIX /translations
  BASE ${PROJECT_BINARY_DIR}/translations FILES ${zr_qm_files})
