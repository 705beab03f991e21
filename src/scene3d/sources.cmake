# Files of scene3d: the software 3D engine, the scene classes over it, the board meshes, the
# scene and its controls, the overlap check and picking (logic); the 3D area and its control
# panels (windows).
list(APPEND KIZAMO_LOGIC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BmpDecode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RmMath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RmTexture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RmRaster.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RmLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RmRender.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RmWrap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Direct3DRM.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BoardMesh.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OverlapCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Scene3D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Scene3DCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Picking3D.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhotoFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeadlessPhoto.cpp
)
list(APPEND KIZAMO_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Scene3DView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Scene3DControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Scene3DOptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Scene3DController.cpp
)
