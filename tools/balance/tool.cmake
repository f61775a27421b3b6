add_test(NAME Balance.generated COMMAND ${CMAKE_SOURCE_DIR}/tools/balance/generate.py --check)
