package org.velkor.cpp;

import java.util.Iterator;
import java.util.List;
import java.util.Locale;

/** The command line. */
final class Options {
    static final String USAGE = String.join("\n", "usage: ./run [OPTION]...", "",
        "  --data-dir DIR       where the save is kept (default: $XDG_DATA_HOME/tavo)",
        "  --size WIDTHxHEIGHT  the window, in pixels (default: 1366x768)",
        "  --time-server URL    the time server (default: one of the game's own, on loopback)",
        "  --time-key HEX       the key shared with the time server, up to eight digits",
        "  --payments ask|approve|decline",
        "                       how the sandbox answers payments and shares (default: ask)",
        "  --verbose            write the debug log to standard error", "  --help, --version", "");

    private static final int SMALLEST_SIDE = 200;
    private static final int LARGEST_SIDE = 8192;

    String dataDirectory = defaultDataDirectory();
    int width = 1366;
    int height = 768;
    String timeServer = "";
    String timeKey = "";
    Sandbox.Policy payments = Sandbox.Policy.ASK;
    boolean verbose;
    boolean help;
    boolean version;

    private final Iterator<String> words;

    private Options(String[] arguments) {
        words = List.of(arguments).iterator();
    }

    static Options parse(String[] arguments) throws LaunchException {
        Options options = new Options(arguments);
        while (options.words.hasNext()) options.read(options.words.next());
        return options;
    }

    private void read(String option) throws LaunchException {
        switch (option) {
            case "--data-dir":
                dataDirectory = value(option, ".+", "a directory");
                break;
            case "--size":
                setSize(value(option, "\\d{1,5}x\\d{1,5}", "a size such as 1024x768"));
                break;
            case "--time-server":
                timeServer = value(option, "https?://\\S+", "a URL such as http://127.0.0.1:8470");
                break;
            case "--time-key":
                timeKey = value(option, "(0x)?\\p{XDigit}{1,8}", "up to eight hexadecimal digits");
                break;
            case "--payments":
                String policy = value(option, "ask|approve|decline", "ask, approve or decline");
                payments = Sandbox.Policy.valueOf(policy.toUpperCase(Locale.ROOT));
                break;
            case "--verbose":
                verbose = true;
                break;
            case "--help":
                help = true;
                break;
            case "--version":
                version = true;
                break;
            default:
                throw LaunchException.misuse("There is no option " + option);
        }
    }

    private String value(String option, String pattern, String wanted) throws LaunchException {
        String value = words.hasNext() ? words.next() : "";
        if (!value.matches(pattern)) throw LaunchException.misuse(option + " takes " + wanted);
        return value;
    }

    private void setSize(String size) throws LaunchException {
        String[] sides = size.split("x");
        width = Integer.parseInt(sides[0]);
        height = Integer.parseInt(sides[1]);
        if (Math.min(width, height) < SMALLEST_SIDE || Math.max(width, height) > LARGEST_SIDE) {
            throw LaunchException.misuse(
                "--size takes sides from " + SMALLEST_SIDE + " to " + LARGEST_SIDE);
        }
    }

    private static String defaultDataDirectory() {
        // By the XDG convention, a value that is not an absolute path counts as unset.
        String dataHome = System.getenv().getOrDefault("XDG_DATA_HOME", "");
        if (dataHome.startsWith("/")) return dataHome + "/tavo";
        return System.getenv().getOrDefault("HOME", System.getProperty("user.home"))
            + "/.local/share/tavo";
    }
}
