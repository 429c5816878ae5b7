import { join } from "node:path";

// The program's environment: a home of its own, the folder the open dialog answers, and the file
// where the file manager writes down what it is handed.
export function ambienteDe(casa, dialogo, lancamentos) {
  const ambiente = {
    ...process.env,
    // A home of its own: the page's stored language and theme start empty and stay ours.
    HOME: casa,
    XDG_DATA_HOME: join(casa, "dados"),
    XDG_CACHE_HOME: join(casa, "cache"),
    XDG_CONFIG_HOME: join(casa, "config"),
    LANG: "C.UTF-8",
    TESSEL_REPAIR_TESTE_DIALOGO: dialogo,
    TESSEL_REPAIR_TESTE_LANCADOR: lancamentos,
    // Sanitizer builds report any fault of ours in the program's output (the toolkit's own caches
    // are set aside by the program itself).
    ASAN_OPTIONS: "detect_leaks=1:abort_on_error=1",
    UBSAN_OPTIONS: "print_stacktrace=1:halt_on_error=1",
  };
  delete ambiente.TESSEL_REPAIR_IDIOMA;
  for (const v of ["LANGUAGE", "LC_ALL", "LC_MESSAGES"]) delete ambiente[v];
  return ambiente;
}
