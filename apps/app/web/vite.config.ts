import { defineConfig } from "vitest/config";

// The page is served by the desktop shell from its own origin, under a strict content security
// policy: one module script, one stylesheet, fonts and images as files. Relative asset paths keep
// it working whatever path the shell serves it under.
export default defineConfig({
  base: "./",
  esbuild: { jsx: "automatic", jsxImportSource: "preact" },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    target: "es2022",
    // Fonts and the logo stay files: inline data would still be allowed, but files keep the
    // script and the stylesheet small and let the browser fetch each face only when used.
    assetsInlineLimit: 0,
    cssCodeSplit: false,
    modulePreload: { polyfill: false },
  },
  test: {
    include: ["src/**/*.test.ts"],
    environment: "node",
  },
});
