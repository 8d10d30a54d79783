package org.velkor.cpp;

import java.awt.AWTError;
import java.awt.BorderLayout;
import java.awt.Dimension;
import java.awt.EventQueue;
import java.awt.FlowLayout;
import java.awt.GraphicsEnvironment;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.lang.reflect.InvocationTargetException;
import java.util.concurrent.CompletableFuture;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JFrame;
import javax.swing.JPanel;
import javax.swing.JTextArea;
import javax.swing.KeyStroke;
import javax.swing.WindowConstants;

/**
 * Shows why the game does not start, for a player who started it from a desktop and would
 * otherwise see nothing at all: standard error goes nowhere there.
 */
final class RefusalWindow {
    private static final int TEXT_WIDTH = 440;

    private final JFrame frame = new JFrame("塔沃远征");

    /**
     * Returns when the player has closed the window, or at once without a display. The sentence is
     * not written to standard error here.
     */
    static void show(String sentence) {
        if (GraphicsEnvironment.isHeadless()) return;
        CompletableFuture<Void> closed = new CompletableFuture<>();
        try {
            EventQueue.invokeAndWait(
                () -> new RefusalWindow(sentence, closed).frame.setVisible(true));
        } catch (InvocationTargetException | AWTError | LinkageError failure) {
            Log.write("error: Java cannot open a window: " + failure);
            return;
        } catch (InterruptedException interruption) {
            return;
        }
        Log.debug("refusing in a window");
        closed.join();
    }

    private RefusalWindow(String sentence, CompletableFuture<Void> closed) {
        JButton close = Look.button("OK", Look.ACCEPT);
        close.addActionListener(event -> frame.dispose());
        frame.getRootPane().setDefaultButton(close);
        KeyStroke escape = KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0);
        frame.getRootPane().registerKeyboardAction(
            event -> frame.dispose(), escape, JComponent.WHEN_IN_FOCUSED_WINDOW);

        JPanel buttons = new JPanel(new FlowLayout(FlowLayout.CENTER, 0, 0));
        buttons.setOpaque(false);
        buttons.add(close);
        JPanel content = new JPanel(new BorderLayout(0, Look.GAP));
        content.setBackground(Look.BACKGROUND);
        content.setBorder(
            BorderFactory.createEmptyBorder(Look.GAP, Look.GAP * 2, Look.GAP, Look.GAP * 2));
        content.add(text(sentence), BorderLayout.CENTER);
        content.add(buttons, BorderLayout.SOUTH);

        frame.setContentPane(content);
        frame.setBackground(Look.BACKGROUND);
        frame.setDefaultCloseOperation(WindowConstants.DISPOSE_ON_CLOSE);
        frame.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosed(WindowEvent event) {
                closed.complete(null);
            }
        });
        frame.setResizable(false);
        frame.pack();
        frame.setLocationRelativeTo(null);
    }

    /** The whole sentence, however long, in lines of the window's width. */
    private static JTextArea text(String sentence) {
        JTextArea text = new JTextArea(sentence);
        Look.styleText(text, 18, Look.TEXT);
        text.setLineWrap(true);
        text.setWrapStyleWord(true);
        text.setEditable(false);
        text.setFocusable(false);
        text.setOpaque(false);
        // Its height follows from the width only once it has been given one.
        text.setSize(TEXT_WIDTH, Short.MAX_VALUE);
        text.setPreferredSize(new Dimension(TEXT_WIDTH, text.getPreferredSize().height));
        return text;
    }
}
