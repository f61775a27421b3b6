harbourdale_program(harbourdale-view tools/view/main.cpp)
