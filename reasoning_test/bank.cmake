# The task bank and the test state: the forty tasks' table, strings and pictures, the
# help text, and the record that the test's parts share.
add_library(vantrel_bank STATIC
  task_bank.cpp
  test_state.cpp
  resources/task_strings.cpp
  resources/task_bitmaps.cpp
  resources/help_text.cpp)
target_include_directories(vantrel_bank PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(vantrel_bank PRIVATE ${VANTREL_CP1251})
target_link_libraries(vantrel_bank PUBLIC vantrel_win32)

# Every picture and icon of resources/bitmaps/ is embedded, so that the file
# resources/bitmaps/TASK1.bmp is ":/bitmaps/TASK1.bmp".
file(GLOB vantrel_bank_pictures CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
  resources/bitmaps/*.bmp resources/bitmaps/*.ico)
if(vantrel_bank_pictures)
  qt_add_resources(vantrel_bank "vantrel_bitmaps" PREFIX "/bitmaps" BASE resources/bitmaps
    FILES ${vantrel_bank_pictures})
endif()

add_executable(vantrel_bank_tests tests/task_bank_test.cpp tests/test_state_test.cpp)
target_compile_options(vantrel_bank_tests PRIVATE ${VANTREL_CP1251})
target_link_libraries(vantrel_bank_tests PRIVATE vantrel_bank GTest::gtest_main)
gtest_discover_tests(vantrel_bank_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
