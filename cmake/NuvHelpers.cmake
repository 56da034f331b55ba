# Collects every source of a folder, so new classes need no build edits.
function(nuv_collect_sources out dir)
  file(GLOB _srcs CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc ${dir}/resources/*.qrc)
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

# Compiles the .ts files of a folder into .qm files embedded under ":/".
function(nuv_add_translations target prefix dir)
  file(GLOB _ts CONFIGURE_DEPENDS ${dir}/*.ts)
  if(_ts)
    set_source_files_properties(${_ts} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/i18n)
    qt5_add_translation(_qm ${_ts})
    set(_qrc ${CMAKE_CURRENT_BINARY_DIR}/${prefix}_i18n.qrc)
    set(_body "<RCC><qresource prefix=\"/\">\n")
    foreach(_f ${_qm})
      get_filename_component(_n ${_f} NAME)
      string(APPEND _body "<file alias=\"${_n}\">${_f}</file>\n")
    endforeach()
    string(APPEND _body "</qresource></RCC>\n")
    file(WRITE ${_qrc} "${_body}")
    target_sources(${target} PRIVATE ${_qrc} ${_qm})
  endif()
endfunction()
