// What the sanitizers of a test build take before the environment's options, which come after and may override them.
// The build of players has no sanitizer, and this file adds nothing to it.
#ifdef __SANITIZE_ADDRESS__

// GCC's runtime up to version 13 intercepts __tls_get_addr and can take a dynamic TLS block that happens to sit at a
// certain offset for an old glibc header; LeakSanitizer's tracer then crashes at exit, after the program did its work.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

#endif
