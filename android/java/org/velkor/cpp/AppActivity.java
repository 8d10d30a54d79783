package org.velkor.cpp;

import java.net.URISyntaxException;
import java.nio.file.Path;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import java.util.function.Consumer;

/**
 * The host: the program that loads the game's library, runs it and answers its calls. The game
 * finds the public static methods by name and signature, and calls them on its own thread.
 */
public final class AppActivity {
    /** The game may be in two time queries, of ten seconds each, when it is told to quit. */
    private static final int SECONDS_TO_QUIT = 25;
    private static final Question QUIT =
        new Question("退出游戏", "确定要退出塔沃远征吗？", "角色会自动保存。", "退出");

    private static final CompletableFuture<Integer> exitStatus = new CompletableFuture<>();
    /** The host's own thread, on which the game is answered. */
    private static final Executor answers = Executors.newSingleThreadExecutor();
    private static Sandbox sandbox;
    private static volatile String gameRefusal;

    private AppActivity() {}

    public static void main(String[] arguments) throws URISyntaxException {
        try {
            Options options = Options.parse(arguments);
            if (options.help) {
                System.out.print(Options.USAGE);
            } else if (options.version) {
                System.out.println(
                    "Tavo " + AppActivity.class.getPackage().getImplementationVersion());
            } else {
                System.exit(play(options));
            }
        } catch (LaunchException refusal) {
            Log.write(refusal.getMessage());
            // A wrong option is typed in a terminal, which shows the sentence already.
            if (refusal.status == LaunchException.REFUSED) RefusalWindow.show(refusal.getMessage());
            System.exit(refusal.status);
        }
    }

    private static int play(Options options) throws LaunchException, URISyntaxException {
        Log.setVerbose(options.verbose);
        sandbox = new Sandbox(options.payments);
        Path home =
            Path.of(AppActivity.class.getProtectionDomain().getCodeSource().getLocation().toURI())
                .getParent();
        System.load(home.resolve(System.mapLibraryName("tavo")).toString());

        try (DataDirectory data = DataDirectory.claim(options.dataDirectory)) {
            Runtime.getRuntime().addShutdownHook(new Thread(AppActivity::quitBeforeShutdown));
            // Meanwhile, so that the first question opens as quickly as the others.
            QUIT.prepare();
            exitStatus.complete(
                start(data.path().toString(), home.resolve("assets").toString(), options.timeServer,
                    options.timeKey, options.width, options.height, options.verbose));
        }
        if (gameRefusal != null) RefusalWindow.show(gameRefusal);
        return exitStatus.join();
    }

    /**
     * The game gives up before it starts, for that reason, and has written it to standard error
     * itself. It is shown once the game has returned.
     */
    public static void refuse(String sentence) {
        if (gameRefusal == null) gameRefusal = sentence;
    }

    /** Ctrl-C and SIGTERM get here with the game still running, and it saves as it ends. */
    private static void quitBeforeShutdown() {
        exitC();
        Runtime.getRuntime().halt(
            exitStatus.completeOnTimeout(1, SECONDS_TO_QUIT, TimeUnit.SECONDS).join());
    }

    /** The back key was pressed. */
    public static void exit() {
        Log.debug("exit");
        answer(QUIT.ask(), yes -> {
            if (yes) exitC();
        });
    }

    public static void QQShare() {
        Log.debug("QQShare");
        answer(sandbox.share(), shared -> {
            if (shared) shareOK();
            Log.debug(shared ? "shared" : "not shared");
        });
    }

    public static void AndroidPay(int tier, int coins, int stones, String player, String name) {
        pay(new Order(Order.Way.DIRECT, tier, coins, stones, name));
    }

    public static void alipayPay(int tier, int coins, int stones, String player, String name) {
        pay(new Order(Order.Way.ALIPAY, tier, coins, stones, name));
    }

    public static void Unionpay(int tier, int coins, int stones, String player, String name) {
        pay(new Order(Order.Way.UNIONPAY, tier, coins, stones, name));
    }

    /** What was typed about the card goes no further than this. */
    public static void cardPay(int tier, int coins, int stones, String cardNumber,
        String cardPassword, String faceValue, String player, String name) {
        pay(new Order(Order.Way.CARD, tier, coins, stones, name));
    }

    private static void pay(Order order) {
        Log.debug(order.toString());
        // A refusal is answered too, since only an answer takes the game's spinner away.
        answer(sandbox.pay(order),
            paid -> { addGold(paid ? order.coins() : 0, paid ? order.stones() : 0); });
    }

    /**
     * Passes the player's decision on to the game, and then tells it that the question is over:
     * it takes no input until then. That comes however the question ends.
     */
    private static <T> void answer(CompletableFuture<T> decision, Consumer<T> reply) {
        decision.thenAcceptAsync(reply, answers)
            .whenCompleteAsync((done, failure) -> questionEnded(), answers);
    }

    /**
     * Runs the game on this thread until it ends, and gives its exit status. With an empty server
     * it starts one of its own; with an empty key it uses the default.
     */
    private static native int start(String dataDirectory, String assetDirectory, String timeServer,
        String timeKey, int width, int height, boolean verbose);

    private static native void addGold(int gold, int diamonds);

    private static native void shareOK();

    private static native void exitC();

    private static native void questionEnded();
}
