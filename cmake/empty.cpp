// CMake wants one source file in every target.
