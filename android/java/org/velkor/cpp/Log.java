package org.velkor.cpp;

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

/** The host's lines on standard error, in UTF-8 like the game's whatever the locale. */
final class Log {
    private static final PrintStream stream =
        new PrintStream(new FileOutputStream(FileDescriptor.err), true, StandardCharsets.UTF_8);
    private static volatile boolean verbose;

    private Log() {}

    static void setVerbose(boolean wanted) {
        verbose = wanted;
    }

    static void write(String line) {
        stream.print(line + "\n");
    }

    static void debug(String line) {
        if (verbose) write("host: " + line);
    }
}
