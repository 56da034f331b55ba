# Collects every source of a folder, so new classes need no build edits.
function(nuv_collect_sources out dir)
  file(GLOB _srcs CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc ${dir}/resources/*.qrc)
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

# Adds compiled resources (.qrc files or generated rcc sources) to a target.
# Nothing refers to a resource's initialiser, so the linker would drop it from
# a static library: there the resources go into an object library whose
# objects are linked into every program that uses the static library.
function(nuv_add_resources target)
  get_target_property(_type ${target} TYPE)
  if(NOT _type STREQUAL "STATIC_LIBRARY")
    target_sources(${target} PRIVATE ${ARGN})
    return()
  endif()
  set(_objects ${target}_resources)
  if(NOT TARGET ${_objects})
    add_library(${_objects} OBJECT)
    target_link_libraries(${_objects} PRIVATE Qt5::Core)
    target_sources(${target} INTERFACE $<TARGET_OBJECTS:${_objects}>)
    add_dependencies(${target} ${_objects})
  endif()
  target_sources(${_objects} PRIVATE ${ARGN})
endfunction()

# Compiles the <prefix>_<code>.ts files of a folder with lrelease into .qm
# files embedded as ":/<prefix>_<code>.qm". Each .qm (and the resource that
# holds it) is rebuilt when its .ts changes.
function(nuv_add_translations target prefix dir)
  file(GLOB _ts CONFIGURE_DEPENDS ${dir}/${prefix}_*.ts)
  if(NOT _ts)
    return()
  endif()
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set_source_files_properties(${_ts} PROPERTIES OUTPUT_LOCATION ${_out})
  qt5_add_translation(_qm ${_ts} OPTIONS -silent)
  set(_body "<RCC><qresource prefix=\"/\">\n")
  foreach(_f ${_qm})
    get_filename_component(_n ${_f} NAME)
    string(APPEND _body "<file alias=\"${_n}\">${_f}</file>\n")
  endforeach()
  string(APPEND _body "</qresource></RCC>\n")
  set(_qrc ${_out}/${prefix}_i18n.qrc)
  file(CONFIGURE OUTPUT ${_qrc} CONTENT "${_body}" @ONLY)
  # Explicit rcc rule: it lists the .qm files as dependencies.
  qt5_add_resources(_rcc ${_qrc})
  nuv_add_resources(${target} ${_rcc})
endfunction()
