# libdovrin.so: the game itself, which the Java side loads.
