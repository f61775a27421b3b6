# The ladder check: its own cases on a small house, and the real house.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME LadderCheck COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/ladder/check_test.py)
# The real house: no include of src/ points up.
add_test(NAME LadderOfTheHouse COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/ladder/check.py)
