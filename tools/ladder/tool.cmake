# The ladder check: its own cases on a small house, and the real house.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME LadderCheck COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/ladder/check_test.py)
# The real house's table must read, whatever it finds. Once no include points up, this becomes the strict check.
add_test(NAME LadderOfTheHouse COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/ladder/check.py --report)
