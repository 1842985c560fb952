# The program: its shell, the test controller, the presentation and the resources of
# the shell, over the task bank and the platform layer.
add_library(vantrel_program STATIC
  shell.cpp
  test_controller.cpp
  presentation.cpp
  resources/program_resources.cpp)
target_include_directories(vantrel_program PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(vantrel_program PRIVATE ${VANTREL_CP1251})
target_link_libraries(vantrel_program PUBLIC vantrel_bank vantrel_win32)

# The executable holds nothing of its own: the layer's entry calls the program's WinMain.
add_executable(vantrel)
target_link_libraries(vantrel PRIVATE vantrel_win32_main vantrel_program vantrel_bank)
set_target_properties(vantrel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

add_executable(vantrel_program_tests
  tests/program_run.cpp
  tests/full_run_test.cpp
  tests/navigation_test.cpp
  tests/time_test.cpp
  tests/closing_test.cpp
  tests/presentation_test.cpp
  tests/keyboard_test.cpp
  tests/failure_test.cpp)
target_compile_options(vantrel_program_tests PRIVATE ${VANTREL_CP1251})
target_link_libraries(vantrel_program_tests PRIVATE vantrel_program GTest::gtest_main)
gtest_discover_tests(vantrel_program_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
