// JNI entry points of the shared library.
